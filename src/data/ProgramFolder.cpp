#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace rb {

ProgramFolder::ProgramFolder(QString root)
    : m_root(QDir::cleanPath(std::move(root)))
{
}

ProgramFolder ProgramFolder::ofApplication()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

} // namespace rb
