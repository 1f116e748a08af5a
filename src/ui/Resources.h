#pragma once

#include <QPixmap>
#include <QStringList>

namespace rb {

// The screens' pictures live in a resource file linked into a static library;
// it must be registered once before any screen is built.
void initScreenResources();

// Starts decoding pictures of the resources on worker threads, so that the
// interface thread does other work meanwhile (start-up opens the database
// while the splash and the banner are decoded).
void decodeAhead(const QStringList& paths);
// A picture of the resources: the one decoded ahead (waited for when it is
// not done yet), else read now.
QPixmap resourcePicture(const QString& path);

} // namespace rb
