/*
 * Cleans the folder paths once, on construction, so that the accessors can simply append a slash
 * and a relative name.
 */
#include "ProgramFolder.h"

#include <QDir>

namespace rb {

ProgramFolder::ProgramFolder(QString root)
    : m_root(QDir::cleanPath(std::move(root)))
    , m_share(m_root)
{
}

ProgramFolder::ProgramFolder(QString dataRoot, QString shareRoot)
    : m_root(QDir::cleanPath(std::move(dataRoot)))
    , m_share(QDir::cleanPath(std::move(shareRoot)))
{
}

} // namespace rb
