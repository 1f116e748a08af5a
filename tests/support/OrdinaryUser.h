#pragma once

#include <QFile>
#include <QStringList>
#include <cstdlib>
#include <unistd.h>

namespace rb::test {

// Root writes wherever it likes, whatever a folder's permissions say. While
// this exists, a test that runs as root runs as the ordinary user "nobody",
// the way a clerk's program runs, and comes back to root afterwards; run as
// an ordinary user it changes nothing. `readable` files and folders are
// opened to everyone first, for the step to read them.
class AsOrdinaryUser
{
public:
    explicit AsOrdinaryUser(const QStringList& readable = {})
    {
        if (!m_root)
            return;
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::ExeOther;
        for (const QString& path : readable)
            QFile::setPermissions(path, everyone);
        m_switched = ::setresuid(Nobody, Nobody, 0) == 0;
    }
    ~AsOrdinaryUser()
    {
        // Every later test would run with the wrong rights.
        if (m_switched && ::setresuid(0, 0, 0) != 0)
            std::abort();
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    // False when running as root could not be left.
    bool ok() const { return !m_root || m_switched; }

private:
    static constexpr uid_t Nobody = 65534;
    bool m_root = ::geteuid() == 0;
    bool m_switched = false;
};

} // namespace rb::test
