#pragma once

#include <QString>
#include <functional>

namespace rb {

// Stored passwords are Argon2id strings ("$argon2id$..." carries its own salt
// and limits). A stored value without that marker was written before hashing
// and is compared character for character.
QString HashPassword(const QString& password);
bool VerifyPassword(const QString& typed, const QString& stored);
bool isPasswordHash(const QString& stored);

// After a login with `stored`: when it is still in the clear, `store` is
// given its hash form to write in its place (only where the clear one still
// is). A login stands even when that write fails: the failure is logged, and
// the next login tries again.
void replaceClearPassword(const QString& stored, const std::function<void(const QString& hash)>& store);

// Lower work limits for test suites, which hash many times. Never used by the
// program or the setup tool.
void usePasswordHashingForTests();

} // namespace rb
