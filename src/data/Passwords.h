#pragma once

#include <QString>

namespace rb {

// Stored passwords are Argon2id strings ("$argon2id$..." carries its own salt
// and limits). A stored value without that marker was written before hashing
// and is compared character for character.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& typed, const QString& stored);
bool isPasswordHash(const QString& stored);

// Lower work limits for test suites, which hash many times. Never used by the
// program or the setup tool.
void usePasswordHashingForTests();

} // namespace rb
