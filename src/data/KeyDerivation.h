#pragma once

#include <QByteArray>
#include <QString>

namespace rb {

inline constexpr int KdfIterations = 64000;

// Every passphrase-keyed open of an SQLCipher file pays its key derivation
// (PBKDF2-HMAC-SHA1 over the file's salt, tens of milliseconds). The derived
// key is therefore computed once per passphrase and salt, and opens use
// SQLCipher's raw-key form x'<64 hex digits>' with the file's salt.
// Falls back to the passphrase itself when the file has no readable salt.
QByteArray derivedRawKey(const QString& databasePath, const QString& passphrase);

// The derived key as stored beside the passphrase in the configuration
// ("<salt hex><key hex>"), so that a program start need not derive it again.
QString derivedKeyRecord(const QString& databasePath, const QString& passphrase);
// Ties a record to the passphrase beside it: an HMAC of the passphrase keyed
// with the record's key, in hex. Without it a mistyped or changed passphrase
// would go unnoticed as long as the record still opened the file.
QString derivedKeyCheck(const QString& record, const QString& passphrase);
// Takes a stored record as the derivation for its salt when `check` shows it
// belongs to `passphrase`; otherwise the key is derived from the passphrase.
// A record that does not fit the file is dropped by the open that finds it wrong.
void rememberDerivedKey(const QString& passphrase, const QString& record, const QString& check);
// Drops what was remembered for this file's salt; true when something was.
bool forgetDerivedKey(const QString& databasePath, const QString& passphrase);

} // namespace rb
