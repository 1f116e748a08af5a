#include "KeyDerivation.h"

#include <QFile>
#include <QHash>
#include <openssl/evp.h>

namespace rb {
namespace {

constexpr int SaltSize = 16;
constexpr int KeySize = 32;

} // namespace

QByteArray derivedRawKey(const QString& databasePath, const QString& passphrase)
{
    const QByteArray pass = passphrase.toUtf8();
    QFile file(databasePath);
    if (!file.open(QIODevice::ReadOnly))
        return pass;
    const QByteArray salt = file.read(SaltSize);
    if (salt.size() != SaltSize)
        return pass;

    static QHash<QByteArray, QByteArray> derived;
    const QByteArray cacheKey = salt + pass;
    if (const auto it = derived.constFind(cacheKey); it != derived.constEnd())
        return *it;

    QByteArray key(KeySize, '\0');
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(
        pass.constData(), int(pass.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
        SaltSize, KdfIterations, KeySize, reinterpret_cast<unsigned char*>(key.data()));
    if (ok != 1)
        return pass;
    const QByteArray raw = "x'" + key.toHex() + "'";
    derived.insert(cacheKey, raw);
    return raw;
}

} // namespace rb
