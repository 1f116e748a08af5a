#pragma once

#include "Engine.h"

#include <QCoreApplication>

struct sqlite3;

namespace rb::engine {

// The encrypted database file: SQLCipher through its C API.
class FileEngine final : public ConnectionEngine
{
    Q_DECLARE_TR_FUNCTIONS(FileEngine)

public:
    // Opens (or, with `create`, makes in the empty file already there) the
    // file keyed with `key`. Raises DbError: WrongKey, NotADatabase, or the
    // engine's failure.
    static std::unique_ptr<FileEngine> open(const QString& path, const QString& key, bool create);
    ~FileEngine() override;

    sqlite3* handle() const { return m_db; }
    [[noreturn]] void raise() const;

    std::unique_ptr<StatementEngine> prepare(const QString& sql) override;
    void executeScript(const QString& sql) override;
    void beginWrite() override;
    bool inTransaction() const override;
    qint64 lastInsertId() override;
    qint64 othersVersion() override;
    bool canWrite() const override;

private:
    FileEngine(sqlite3* db, QString path);
    static std::unique_ptr<FileEngine> openKeyed(const QString& path, const QString& key, bool create,
                                                 bool rederived);

    sqlite3* m_db;
    QString m_path;
};

} // namespace rb::engine
