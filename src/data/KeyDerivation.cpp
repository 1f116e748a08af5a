/*
 * Turns a passphrase and the salt in a database file's first 16 bytes into the key SQLCipher would
 * derive, and keeps it in a table for the life of the process. derivedKeyRecord and
 * derivedKeyCheck make the texts from which rememberDerivedKey can refill that table, which saves
 * a derivation only if done before derivedRawKey is called.
 */
#include "KeyDerivation.h"

#include <QFile>
#include <QHash>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace rb {
namespace {

constexpr int SaltSize = 16;
constexpr int KeySize = 32;

// salt + passphrase -> 32-byte key
QHash<QByteArray, QByteArray>& derivedKeys()
{
    static QHash<QByteArray, QByteArray> keys;
    return keys;
}

QByteArray readSalt(const QString& databasePath)
{
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(SaltSize);
    // A shorter file, such as an empty new one, counts as having no salt.
    return salt.size() == SaltSize ? salt : QByteArray();
}

QByteArray derive(const QByteArray& salt, const QByteArray& pass)
{
    // The salt has a fixed length, so the joined bytes cannot stand for two different pairs.
    const QByteArray cacheKey = salt + pass;
    if (const auto it = derivedKeys().constFind(cacheKey); it != derivedKeys().constEnd())
        return *it;
    QByteArray key(KeySize, '\0');
    // Function, iterations and key size must match SQLCipher's settings for the file, or the raw
    // key will not open it.
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(
        pass.constData(), int(pass.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
        SaltSize, KdfIterations, KeySize, reinterpret_cast<unsigned char*>(key.data()));
    // A failure is not stored, so the next call tries again.
    if (ok != 1)
        return {};
    derivedKeys().insert(cacheKey, key);
    return key;
}

} // namespace

QByteArray derivedRawKey(const QString& databasePath, const QString& passphrase)
{
    const QByteArray pass = passphrase.toUtf8();
    const QByteArray salt = readSalt(databasePath);
    const QByteArray key = salt.isEmpty() ? QByteArray() : derive(salt, pass);
    // With no salt or a failed derivation the passphrase goes out as it is, and SQLCipher derives
    // the key itself.
    return key.isEmpty() ? pass : "x'" + key.toHex() + "'";
}

QString derivedKeyRecord(const QString& databasePath, const QString& passphrase)
{
    const QByteArray salt = readSalt(databasePath);
    const QByteArray key = salt.isEmpty() ? QByteArray() : derive(salt, passphrase.toUtf8());
    return key.isEmpty() ? QString() : QString::fromLatin1((salt + key).toHex());
}

QString derivedKeyCheck(const QString& record, const QString& passphrase)
{
    const QByteArray bytes = QByteArray::fromHex(record.toLatin1());
    if (bytes.size() != SaltSize + KeySize)
        return {};
    const QByteArray key = bytes.mid(SaltSize);
    const QByteArray pass = passphrase.toUtf8();
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
              reinterpret_cast<const unsigned char*>(pass.constData()), std::size_t(pass.size()), mac,
              &length))
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(mac), int(length)).toHex());
}

void rememberDerivedKey(const QString& passphrase, const QString& record, const QString& check)
{
    const QByteArray bytes = QByteArray::fromHex(record.toLatin1());
    // An empty check is refused first, since derivedKeyCheck returns empty on failure and the two
    // would compare equal.
    if (bytes.size() != SaltSize + KeySize || check.isEmpty() ||
        check.compare(derivedKeyCheck(record, passphrase), Qt::CaseInsensitive) != 0)
        return;
    // Same layout as the lookup in derive: salt, then passphrase.
    derivedKeys().insert(bytes.left(SaltSize) + passphrase.toUtf8(), bytes.mid(SaltSize));
}

bool forgetDerivedKey(const QString& databasePath, const QString& passphrase)
{
    return derivedKeys().remove(readSalt(databasePath) + passphrase.toUtf8()) > 0;
}

} // namespace rb
