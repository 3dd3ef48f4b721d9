// Who may do what on a PostgreSQL archive, enforced by the server. The
// group roles eicalc_engineer and eicalc_approver belong to the server
// (every archive on it shares them); the schema eicalc, its tables and its
// functions belong to the NOLOGIN role eicalc_owner. Desks read the tables
// and write versions only through SECURITY DEFINER functions that check the
// session user's membership, so that an engineer cannot release even
// through psql; triggers keep a stored version's design and any version but
// a draft from being changed or deleted, by anyone.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace ei::archive {

// Inside the upgrade's transaction, with the search path on eicalc: the
// functions and triggers, and, when the connecting role may create roles
// (CREATEROLE, or the roles are there and it may hand the archive over),
// the roles, the owner and the grants. `required`: an administrator's
// upgrade, which fails, saying what to run, unless all of it is done.
std::optional<QString> setUpServerRules(QSqlDatabase& db, bool required);

// The SQL an administrator runs once per server to make the roles, for
// README and the messages.
QString serverRolesSql();

}  // namespace ei::archive
