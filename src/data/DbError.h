#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace rb {

// The one kind of failure the data layer raises. `number` is SQLite's extended
// result code (or one of the record-set layer's own numbers below) and
// `description` its message; screens show them as the number followed at once
// by the description, or the description alone.
class DbError : public std::runtime_error
{
    Q_DECLARE_TR_FUNCTIONS(DbError)

public:
    enum class Kind {
        Statement,     // a statement failed (constraint, syntax, I/O ...)
        NoCurrentRow,  // record set moved past either end
        MissingFile,   // the database file does not exist
        MissingKey,    // no key configured
        WrongKey,      // the key does not open the file
        NotADatabase,  // the file is not an encrypted database
        MissingConfig, // the configuration file is absent or unreadable
        // An optimistic write found the stored row other than the record set
        // read it. Nothing was written; the record set is as it was.
        RowChanged, // a row with the key is stored, but some column differs
        RowGone,    // no row has the key any more (deleted or renumbered)
        // The file this connection opened is no longer the database: a
        // restore (in this or another copy of the program) put another file
        // in its place. Nothing can be written through this connection.
        DatabaseReplaced,
        // The file was made by a newer version of the program, with a schema
        // this one does not know; it is neither used nor written.
        NewerVersion,
        // The database server's schema is of an older version: the owner of
        // the database upgrades it with the setup tool.
        OlderVersion,
        // The database server did not answer, or refused the connection;
        // the message names host and port.
        ServerUnreachable,
        // The server asks for a password and libpq's password file holds
        // none for the role; the message names the file read.
        ServerPasswordMissing,
        // The connection to the server broke during work: nothing was done,
        // and the next statement connects again.
        ConnectionLost,
        // The table of the history of changes was removed outside the
        // program: no change can be recorded, so none is made.
        HistoryMissing,
    };

    static constexpr int NoCurrentRecordNumber = 3021;
    static constexpr int RowChangedNumber = 4001;
    static constexpr int RowGoneNumber = 4002;

    DbError(int number, QString description, Kind kind = Kind::Statement);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    Kind kind() const { return m_kind; }

    // A UNIQUE or PRIMARY KEY constraint refused the row.
    bool isDuplicateKey() const;
    // An optimistic write was refused: kind RowChanged or RowGone.
    bool isStaleRow() const { return m_kind == Kind::RowChanged || m_kind == Kind::RowGone; }
    // Number written in decimal followed at once by the description.
    QString numberAndDescription() const { return QString::number(m_number) + m_description; }

    // A failure the engine reported: its extended result code and message.
    static DbError fromEngine(int code, const QString& message);
    // Errors the register layer raises itself, numbered as the engine
    // numbers them, so that callers tell them apart alike: a key already
    // taken (isDuplicateKey() holds), and a row that is not there.
    static DbError duplicateKey(QString description);
    static DbError notFound(QString description);
    static DbError noCurrentRecord();
    static DbError rowChanged();
    static DbError rowGone();

private:
    int m_number;
    QString m_description;
    Kind m_kind;
};

} // namespace rb
