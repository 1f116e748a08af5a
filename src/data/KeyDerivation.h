#pragma once

#include <QByteArray>
#include <QString>

namespace rb {

inline constexpr int KdfIterations = 64000;

// Every passphrase-keyed open of an SQLCipher file pays its key derivation
// (PBKDF2-HMAC-SHA1 over the file's salt). Screens open connections of their
// own, so the derivation is done once per passphrase and salt, and later
// opens use SQLCipher's raw-key form x'<64 hex digits>' with the file's salt.
// Falls back to the passphrase itself when the file has no readable salt.
QByteArray derivedRawKey(const QString& databasePath, const QString& passphrase);

} // namespace rb
