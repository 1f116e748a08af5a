/*
 * Hashes passwords with libsodium's Argon2id, checks typed ones and replaces those stored in the
 * clear. The prefix of the stored value decides which of the two forms it has, and both checking
 * and replacing branch on that. The work limits are shared by the whole process and matter when a
 * hash is made; a check takes them from the hash string.
 */
#include "Passwords.h"

#include "DbError.h"

#include <QLoggingCategory>
#include <sodium.h>
#include <stdexcept>

namespace rb {
namespace {

Q_LOGGING_CATEGORY(lcPasswords, "rollbook.data.passwords")

unsigned long long opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
size_t memLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void initSodium()
{
    // sodium_init() may be called again and then returns 1, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

// A fresh salt goes into each hash, so hashing one password twice gives two different strings:
// compare through VerifyPassword(), not by hashing again.
QString HashPassword(const QString& password)
{
    initSodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, bytes.constData(), std::size_t(bytes.size()), opsLimit, memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString& typed, const QString& stored)
{
    if (!isPasswordHash(stored))
        return typed == stored;
    initSodium();
    const QByteArray bytes = typed.toUtf8();
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), std::size_t(bytes.size())) == 0;
}

void replaceClearPassword(const QString& stored, const std::function<void(const QString& hash)>& store)
{
    if (isPasswordHash(stored))
        return;
    // Only a DbError is caught and logged; a std::runtime_error from HashPassword() goes on to the
    // caller.
    try {
        store(HashPassword(stored));
    } catch (const DbError& error) {
        qCWarning(lcPasswords) << "a password kept in the clear could not be replaced by its hash:"
                               << error.numberAndDescription();
    }
}

void usePasswordHashingForTests()
{
    opsLimit = crypto_pwhash_OPSLIMIT_MIN;
    memLimit = crypto_pwhash_MEMLIMIT_MIN;
}

} // namespace rb
