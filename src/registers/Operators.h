#pragma once

#include "data/RecordSet.h"

#include <QString>
#include <optional>

namespace rb {

class Connection;

// One operator account as the operator screen shows and collects it; the
// password is never part of it.
struct OperatorAccount
{
    QString address;
    QString email;
    QString id;
    QString firstName;
    QString lastName;
    QString phone;
    QString sex;
    QString note;
};

// The operator accounts (table Emptab): the login's check, and the account
// list with its writes for the operator screen. The connection must outlive
// this object. Failures raise DbError. Adding, changing and removing an
// account each append their entry to the history in the same transaction.
class Operators
{
public:
    explicit Operators(Connection& connection)
        : m_connection(connection)
    {
    }

    // The operator's first and last name, separated by a space, when `id`
    // names an account (letter case ignored in every script) whose password
    // is `password`; none otherwise. A password still stored in the clear
    // is replaced by its hash when it matches. `storedId`, when given, takes
    // the account's ID as stored.
    std::optional<QString> logIn(const QString& id, const QString& password, QString* storedId = nullptr);

    // Every account ordered by first name; the first one, if any, is current.
    void openList();
    RecordSet& list() { return m_list; }
    const RecordSet& list() const { return m_list; }
    // The current account of the list.
    OperatorAccount current() const;

    // Stores a new account with the hash of `password`. An ID already used,
    // in any letter case of any script, raises a duplicate-key DbError and
    // nothing is stored.
    void add(const OperatorAccount& account, const QString& password);
    // Writes `account` into the current account of the list while it is
    // stored as read (RowChanged / RowGone otherwise); its ID stays. The
    // password becomes the hash of `newPassword` when one is given; else the
    // stored one stays, hashed if it was still kept in the clear.
    void change(const OperatorAccount& account, const QString& newPassword);
    // Removes the account with this ID (see RecordSet::deleteByKey).
    void remove(const QString& id);

private:
    Connection& m_connection;
    RecordSet m_list;
};

} // namespace rb
