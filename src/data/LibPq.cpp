// libpq, loaded when the program first speaks to a server. Linked, it would
// load at every start, with the libraries it pulls in (Kerberos, LDAP,
// GnuTLS, SASL), which cost a start on the file several milliseconds for
// nothing. The functions the server engine calls are defined here under
// libpq's own names, each calling the library's once it is loaded; a program
// that also links libpq (the tests) reaches the same library through them.

#include "DbError.h"

#include <QCoreApplication>
#include <bit>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <sqlcipher/sqlite3.h>

namespace {

// The name with its major version, as the runtime package installs it; a bare libpq.so usually
// comes with the development files.
constexpr char Library[] = "libpq.so.5";

// The first call opens the library, and nothing closes it again, so the function pointers kept by
// the wrappers stay valid. A static local is initialised under a lock: threads arriving together
// load the library once. If the lambda throws, the static stays uninitialised and the next call
// tries again.
void* library()
{
    static void* const handle = [] {
        // RTLD_NOW binds the functions the library needs while loading, so an incomplete
        // installation fails here with a message and not during a later call. RTLD_LOCAL keeps its
        // symbols out of the global lookup, where the functions below bear the same names.
        void* opened = ::dlopen(Library, RTLD_NOW | RTLD_LOCAL);
        // dlerror() hands out the latest reason and clears it, so it is read once, before any
        // other dl call.
        if (!opened)
            throw rb::DbError(SQLITE_CANTOPEN,
                              QCoreApplication::translate(
                                  "LibPq", "The PostgreSQL client library (%1) cannot be loaded: %2")
                                  .arg(QLatin1String(Library), QString::fromLocal8Bit(::dlerror())));
        return opened;
    }();
    return handle;
}

// `Function` is a function type, not a pointer: for PQntuples it is int(const PGresult*), and the
// result is a pointer to that. Nothing can check that the symbol found has this type; the macro
// below keeps the two together by making both from one name.
template <typename Function> Function* resolve(const char* name)
{
    // The search goes through the handle to reach the library's own function. A global search
    // could find the wrapper of the same name in this file, which would then call itself without
    // end.
    void* symbol = ::dlsym(library(), name);
    if (!symbol)
        throw rb::DbError(SQLITE_CANTOPEN, QCoreApplication::translate(
                                               "LibPq", "The PostgreSQL client library (%1) has no %2.")
                                               .arg(QLatin1String(Library), QLatin1String(name)));
    // dlsym returns an object pointer; bit_cast keeps its bits and compiles only where both
    // pointers have the same size.
    return std::bit_cast<Function*>(symbol);
}

} // namespace

// `real`: the library's function of the name, looked up once.
#define ROLLBOOK_LIBPQ(name) static decltype(&name) const real = resolve<decltype(name)>(#name)

extern "C" {

// As in each wrapper below, the signature has to agree with libpq-fe.h, which declares the same
// function. The first call looks up `real`, later ones go straight through it. That first call can
// raise DbError, although libpq itself reports failures through its return values.
PGconn* PQconnectdbParams(const char* const* keywords, const char* const* values, int expand_dbname)
{
    ROLLBOOK_LIBPQ(PQconnectdbParams);
    return real(keywords, values, expand_dbname);
}
void PQfinish(PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQfinish);
    return real(conn);
}
void PQreset(PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQreset);
    return real(conn);
}
PQconninfoOption* PQconninfo(PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQconninfo);
    return real(conn);
}
// Needs no connection, so it may well be the call that loads the library.
PQconninfoOption* PQconninfoParse(const char* conninfo, char** errmsg)
{
    ROLLBOOK_LIBPQ(PQconninfoParse);
    return real(conninfo, errmsg);
}
void PQconninfoFree(PQconninfoOption* connOptions)
{
    ROLLBOOK_LIBPQ(PQconninfoFree);
    return real(connOptions);
}
char* PQdb(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQdb);
    return real(conn);
}
char* PQuser(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQuser);
    return real(conn);
}
char* PQhost(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQhost);
    return real(conn);
}
char* PQport(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQport);
    return real(conn);
}
ConnStatusType PQstatus(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQstatus);
    return real(conn);
}
PGTransactionStatusType PQtransactionStatus(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQtransactionStatus);
    return real(conn);
}
char* PQerrorMessage(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQerrorMessage);
    return real(conn);
}
int PQconnectionNeedsPassword(const PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQconnectionNeedsPassword);
    return real(conn);
}
int PQsetClientEncoding(PGconn* conn, const char* encoding)
{
    ROLLBOOK_LIBPQ(PQsetClientEncoding);
    return real(conn, encoding);
}
PGresult* PQexec(PGconn* conn, const char* query)
{
    ROLLBOOK_LIBPQ(PQexec);
    return real(conn, query);
}
PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                       int resultFormat)
{
    ROLLBOOK_LIBPQ(PQexecParams);
    return real(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}
int PQsendQueryParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                      const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                      int resultFormat)
{
    ROLLBOOK_LIBPQ(PQsendQueryParams);
    return real(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats, resultFormat);
}
// A null result is passed on as it is: it is libpq's sign that a query has no more results, not a
// failed lookup.
PGresult* PQgetResult(PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQgetResult);
    return real(conn);
}
int PQenterPipelineMode(PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQenterPipelineMode);
    return real(conn);
}
int PQexitPipelineMode(PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQexitPipelineMode);
    return real(conn);
}
int PQpipelineSync(PGconn* conn)
{
    ROLLBOOK_LIBPQ(PQpipelineSync);
    return real(conn);
}
PGresult* PQmakeEmptyPGresult(PGconn* conn, ExecStatusType status)
{
    ROLLBOOK_LIBPQ(PQmakeEmptyPGresult);
    return real(conn, status);
}
void PQclear(PGresult* res)
{
    ROLLBOOK_LIBPQ(PQclear);
    return real(res);
}
ExecStatusType PQresultStatus(const PGresult* res)
{
    ROLLBOOK_LIBPQ(PQresultStatus);
    return real(res);
}
char* PQresultErrorField(const PGresult* res, int fieldcode)
{
    ROLLBOOK_LIBPQ(PQresultErrorField);
    return real(res, fieldcode);
}
int PQntuples(const PGresult* res)
{
    ROLLBOOK_LIBPQ(PQntuples);
    return real(res);
}
int PQnfields(const PGresult* res)
{
    ROLLBOOK_LIBPQ(PQnfields);
    return real(res);
}
char* PQfname(const PGresult* res, int field_num)
{
    ROLLBOOK_LIBPQ(PQfname);
    return real(res, field_num);
}
Oid PQftable(const PGresult* res, int field_num)
{
    ROLLBOOK_LIBPQ(PQftable);
    return real(res, field_num);
}
Oid PQftype(const PGresult* res, int field_num)
{
    ROLLBOOK_LIBPQ(PQftype);
    return real(res, field_num);
}
char* PQcmdTuples(PGresult* res)
{
    ROLLBOOK_LIBPQ(PQcmdTuples);
    return real(res);
}
char* PQgetvalue(const PGresult* res, int tup_num, int field_num)
{
    ROLLBOOK_LIBPQ(PQgetvalue);
    return real(res, tup_num, field_num);
}
// Tells NULL from an empty text, as PQgetvalue gives an empty string for both.
int PQgetisnull(const PGresult* res, int tup_num, int field_num)
{
    ROLLBOOK_LIBPQ(PQgetisnull);
    return real(res, tup_num, field_num);
}
int PQgetlength(const PGresult* res, int tup_num, int field_num)
{
    ROLLBOOK_LIBPQ(PQgetlength);
    return real(res, tup_num, field_num);
}
unsigned char* PQunescapeBytea(const unsigned char* strtext, size_t* retbuflen)
{
    ROLLBOOK_LIBPQ(PQunescapeBytea);
    return real(strtext, retbuflen);
}
// Memory that libpq allocated, such as the buffer from PQunescapeBytea, goes back through the
// library, so that the same allocator takes and frees it.
void PQfreemem(void* ptr)
{
    ROLLBOOK_LIBPQ(PQfreemem);
    return real(ptr);
}

} // extern "C"
