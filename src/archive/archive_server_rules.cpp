/*
 * Makes the PostgreSQL server, not the desk, decide who may store, step or delete a version. Setup
 * has a fixed order: missing roles, then functions and triggers, then ownership and grants. The
 * archive's tables must exist first, since the triggers and grants name them, and the caller holds
 * the transaction, so undoing a failed setup is left to it. Once the archive is handed over, an
 * engineer's writes to versions pass through functions that run as eicalc_owner; these test
 * session_user, because inside them current_user is the owner.
 */
#include "archive/archive_server_rules.h"

#include <QSqlQuery>
#include <QVariant>

#include "archive/archive_schema.h"

namespace ei::archive {

namespace {

// The roles, made once per server; an approver is also an engineer.
const char* const kRoles[] = {
    "CREATE ROLE eicalc_owner NOLOGIN",
    "CREATE ROLE eicalc_engineer NOLOGIN",
    "CREATE ROLE eicalc_approver NOLOGIN IN ROLE eicalc_engineer",
};

// The functions every write of a desk goes through. They run as their
// owner and check the session's user, which the desk cannot choose; pg_temp
// last in their path, so that no temporary table of a session stands in
// for the archive's.
const char* const kFunctions[] = {
    // Whether the session's user is a member of `what`, or of the owner of
    // the schema (a desk that created the archive itself may do everything).
    "CREATE OR REPLACE FUNCTION eicalc.may(what text) RETURNS boolean LANGUAGE sql STABLE"
    " SET search_path = eicalc, pg_catalog, pg_temp AS $$"
    " SELECT EXISTS (SELECT 1 FROM pg_namespace n WHERE n.nspname = 'eicalc'"
    "   AND pg_has_role(session_user, n.nspowner, 'MEMBER'))"
    "  OR EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = what AND pg_has_role(session_user, r.oid, 'MEMBER'))"
    " $$",
    "CREATE OR REPLACE FUNCTION eicalc.now_text() RETURNS text LANGUAGE sql VOLATILE AS $$"
    " SELECT to_char(clock_timestamp() AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"') $$",
    "CREATE OR REPLACE FUNCTION eicalc.status_name(code text) RETURNS text LANGUAGE sql IMMUTABLE AS $$"
    " SELECT CASE code WHEN 'draft' THEN '草稿' WHEN 'review' THEN '待审核' WHEN 'returned' THEN '已退回'"
    "  WHEN 'approved' THEN '已批准' WHEN 'released' THEN '已发布' WHEN 'superseded' THEN '已替代'"
    "  WHEN 'void' THEN '作废' ELSE code END $$",
    // A, B … Z, AA, AB …: the letter of the n-th release.
    "CREATE OR REPLACE FUNCTION eicalc.revision_letter(n integer) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$"
    " DECLARE letters text := ''; BEGIN"
    "  WHILE n > 0 LOOP letters := chr(65 + (n - 1) % 26) || letters; n := (n - 1) / 26; END LOOP;"
    "  RETURN letters; END $$",
    "CREATE OR REPLACE FUNCTION eicalc.store_version(p_order text, p_file text, p_customer text, p_contact text,"
    " p_order_date text, p_delivery_date text, p_quantity text, p_u1 text, p_windings text, p_p2 text, p_core text,"
    " p_verdict text, p_rise text, p_quote text, p_u1_value double precision, p_p2_value double precision,"
    " p_search text, p_design text, p_reason text, p_base bigint) RETURNS bigint LANGUAGE plpgsql"
    " SECURITY DEFINER SET search_path = eicalc, pg_catalog, pg_temp AS $$"
    " DECLARE at text := eicalc.now_text(); made bigint; BEGIN"
    "  IF NOT eicalc.may('eicalc_engineer') THEN"
    "   RAISE EXCEPTION '用户 % 不是工程师（eicalc_engineer），不能存档', session_user USING ERRCODE = 'EI001';"
    "  END IF;"
    "  IF btrim(coalesce(p_reason, '')) = '' AND EXISTS (SELECT 1 FROM versions WHERE order_id = p_order"
    "   AND revision <> '') THEN"
    "   RAISE EXCEPTION '这份订单已经发布过：再存档须写明变更说明' USING ERRCODE = 'EI001';"
    "  END IF;"
    "  INSERT INTO orders (order_id, first_stored) VALUES (p_order, at) ON CONFLICT (order_id) DO NOTHING;"
    "  INSERT INTO versions (order_id, stored_at, file_path, customer, contact, order_date, delivery_date, quantity,"
    "   u1, windings, p2, core, verdict, rise, quote, u1_value, p2_value, search_text, design_file,"
    "   author, reason, status, revision, base_id)"
    "  VALUES (p_order, at, p_file, p_customer, p_contact, p_order_date, p_delivery_date, p_quantity,"
    "   p_u1, p_windings, p_p2, p_core, p_verdict, p_rise, p_quote, p_u1_value, p_p2_value, p_search, p_design,"
    "   session_user, coalesce(p_reason, ''), 'draft', '', p_base) RETURNING id INTO made;"
    "  RETURN made; END $$",
    // One step at a time per order (the order's row locked), so that two
    // approvers releasing at once leave one release.
    "CREATE OR REPLACE FUNCTION eicalc.take_step(p_id bigint, p_step text, p_comment text) RETURNS void"
    " LANGUAGE plpgsql SECURITY DEFINER SET search_path = eicalc, pg_catalog, pg_temp AS $$"
    " DECLARE v versions%ROWTYPE; approver boolean := eicalc.may('eicalc_approver');"
    "  engineer boolean := eicalc.may('eicalc_engineer'); next_status text; n integer; BEGIN"
    "  SELECT * INTO v FROM versions WHERE id = p_id;"
    "  IF NOT FOUND THEN RAISE EXCEPTION '档案里没有版本 %', p_id USING ERRCODE = 'EI001'; END IF;"
    "  PERFORM 1 FROM orders WHERE order_id = v.order_id FOR UPDATE;"
    "  SELECT * INTO v FROM versions WHERE id = p_id;"
    "  next_status := CASE"
    "   WHEN p_step = 'submit' AND v.status = 'draft' AND (approver OR (engineer AND v.author = session_user))"
    "    THEN 'review'"
    "   WHEN p_step = 'return' AND v.status = 'review' AND approver AND btrim(coalesce(p_comment, '')) <> ''"
    "    THEN 'returned'"
    "   WHEN p_step = 'approve' AND v.status = 'review' AND approver AND v.author <> session_user THEN 'approved'"
    "   WHEN p_step = 'release' AND v.status = 'approved' AND approver THEN 'released'"
    "   WHEN p_step = 'void' AND v.status IN ('draft', 'review', 'returned', 'approved', 'released')"
    "    AND (approver OR (engineer AND v.status = 'draft' AND v.author = session_user)) THEN 'void'"
    "  END;"
    "  IF next_status IS NULL THEN"
    "   RAISE EXCEPTION '服务器拒绝：用户 % 不能对状态为%的版本 % 执行 %', session_user, eicalc.status_name(v.status),"
    "    p_id, p_step USING ERRCODE = 'EI001';"
    "  END IF;"
    "  IF next_status = 'released' THEN"
    "   UPDATE versions SET status = 'superseded' WHERE order_id = v.order_id AND status = 'released';"
    "   SELECT count(*) INTO n FROM versions WHERE order_id = v.order_id AND revision <> '';"
    "   UPDATE versions SET status = 'released', revision = eicalc.revision_letter(n + 1) WHERE id = p_id;"
    "  ELSE"
    "   UPDATE versions SET status = next_status WHERE id = p_id;"
    "  END IF;"
    "  INSERT INTO version_steps (version_id, step, done_by, done_at, comment)"
    "   VALUES (p_id, p_step, session_user, eicalc.now_text(), coalesce(p_comment, ''));"
    "  END $$",
    "CREATE OR REPLACE FUNCTION eicalc.delete_version(p_id bigint) RETURNS void"
    " LANGUAGE plpgsql SECURITY DEFINER SET search_path = eicalc, pg_catalog, pg_temp AS $$"
    " DECLARE v versions%ROWTYPE; BEGIN"
    "  SELECT * INTO v FROM versions WHERE id = p_id;"
    "  IF NOT FOUND THEN RETURN; END IF;"
    "  IF v.status <> 'draft' OR NOT (eicalc.may('eicalc_approver')"
    "   OR (eicalc.may('eicalc_engineer') AND v.author = session_user)) THEN"
    "   RAISE EXCEPTION '服务器拒绝：用户 % 不能删除状态为%的版本 %', session_user, eicalc.status_name(v.status), p_id"
    "    USING ERRCODE = 'EI001';"
    "  END IF;"
    "  DELETE FROM versions WHERE id = p_id;"
    "  DELETE FROM orders WHERE order_id = v.order_id"
    "   AND NOT EXISTS (SELECT 1 FROM versions WHERE order_id = v.order_id);"
    "  END $$",
    "CREATE OR REPLACE FUNCTION eicalc.delete_empty_order(p_order text) RETURNS void"
    " LANGUAGE plpgsql SECURITY DEFINER SET search_path = eicalc, pg_catalog, pg_temp AS $$ BEGIN"
    "  IF NOT eicalc.may('eicalc_engineer') THEN"
    "   RAISE EXCEPTION '用户 % 不是工程师（eicalc_engineer），不能删除', session_user USING ERRCODE = 'EI001';"
    "  END IF;"
    "  DELETE FROM orders WHERE order_id = p_order AND NOT EXISTS (SELECT 1 FROM versions WHERE order_id = p_order);"
    "  END $$",
    // Nobody, the owner included, changes what a version stored or removes
    // one that is not a draft.
    "CREATE OR REPLACE FUNCTION eicalc.keep_versions() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
    "  IF TG_OP = 'DELETE' THEN"
    "   IF OLD.status <> 'draft' THEN"
    "    RAISE EXCEPTION '服务器拒绝：只有草稿可以删除，版本 % 只能作废', OLD.id USING ERRCODE = 'EI001';"
    "   END IF;"
    "   RETURN OLD;"
    "  END IF;"
    "  RAISE EXCEPTION '服务器拒绝：存档的版本 % 不能修改', OLD.id USING ERRCODE = 'EI001';"
    "  END $$",
    "DROP TRIGGER IF EXISTS versions_frozen ON eicalc.versions",
    "CREATE TRIGGER versions_frozen BEFORE UPDATE OF id, order_id, stored_at, file_path, customer, contact,"
    " order_date, delivery_date, quantity, u1, windings, p2, core, verdict, rise, quote, u1_value, p2_value,"
    " search_text, design_file, author, reason, base_id ON eicalc.versions"
    " FOR EACH ROW EXECUTE FUNCTION eicalc.keep_versions()",
    "DROP TRIGGER IF EXISTS versions_kept ON eicalc.versions",
    "CREATE TRIGGER versions_kept BEFORE DELETE ON eicalc.versions FOR EACH ROW EXECUTE FUNCTION "
    "eicalc.keep_versions()",
    "DROP TRIGGER IF EXISTS steps_kept ON eicalc.version_steps",
    "CREATE TRIGGER steps_kept BEFORE UPDATE OR DELETE ON eicalc.version_steps"
    " FOR EACH ROW EXECUTE FUNCTION eicalc.keep_versions()",
};

// The archive handed to eicalc_owner, read by every engineer, written only
// through the functions (the data sets, which are only ever added to, by
// INSERT).
const char* const kOwnerAndGrants[] = {
    "GRANT eicalc_owner TO CURRENT_USER",
    "GRANT CREATE ON DATABASE \"{database}\" TO eicalc_owner",
    "ALTER SCHEMA eicalc OWNER TO eicalc_owner",
    "{each table} ALTER TABLE eicalc.{name} OWNER TO eicalc_owner",
    "{each function} ALTER FUNCTION eicalc.{name} OWNER TO eicalc_owner",
    "REVOKE ALL ON SCHEMA eicalc FROM PUBLIC",
    "GRANT USAGE ON SCHEMA eicalc TO eicalc_engineer",
    "REVOKE ALL ON ALL TABLES IN SCHEMA eicalc FROM PUBLIC",
    "GRANT SELECT ON ALL TABLES IN SCHEMA eicalc TO eicalc_engineer",
    "GRANT INSERT ON eicalc.data_sets, eicalc.data_set_versions, eicalc.data_set_files TO eicalc_engineer",
    "GRANT USAGE ON ALL SEQUENCES IN SCHEMA eicalc TO eicalc_engineer",
    "REVOKE ALL ON ALL FUNCTIONS IN SCHEMA eicalc FROM PUBLIC",
    "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA eicalc TO eicalc_engineer",
};

// The desk's own grants on what it made, without roles to give them to.
std::optional<bool> ask(QSqlDatabase& db, const QString& sql, QString& error) {
    // There are three outcomes: true, false, or nullopt when no answer could be read. Only nullopt
    // fills `error`, so a caller tests the optional before the value in it.
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        error = lostConnection();
        if (auto failed = execute(db, sql)) error = *failed;
        return std::nullopt;
    }
    // Only the first column of the first row counts, so the questions are written as one boolean
    // expression; a NULL there reads as false.
    return query.value(0).toBool();
}

// Collects the first column of the rows. The list is also empty when the query fails, and no error
// is passed back; inside a PostgreSQL transaction a failed statement makes the following ones fail
// too, so the next execute() returns a message.
QStringList namesOf(QSqlDatabase& db, const QString& sql) {
    QStringList names;
    QSqlQuery query(db);
    if (query.exec(sql))
        while (query.next()) names << query.value(0).toString();
    return names;
}

// Runs the statements in array order and returns the first failure's message; what ran before it
// is left for the caller's transaction to undo. In kFunctions the order matters: keep_versions()
// has to exist before the triggers that execute it, and DROP TRIGGER IF EXISTS precedes its CREATE
// TRIGGER so that a repeated setup does not fail on a trigger already there.
std::optional<QString> runAll(QSqlDatabase& db, const char* const* begin, const char* const* end) {
    for (auto sql = begin; sql != end; ++sql) {
        if (auto failed = execute(db, QString::fromUtf8(*sql))) return failed;
    }
    return std::nullopt;
}

// Turns kOwnerAndGrants into statements: a line marked for tables or functions becomes one
// statement per name, the other lines run once. The names come from the catalogue and not from a
// list kept here, so a table or function added to the schema by a later version is handed over
// without a change to this code.
std::optional<QString> handOver(QSqlDatabase& db) {
    const QStringList database = namesOf(db, QStringLiteral("SELECT current_database()"));
    // The kinds 'r' and 'p' are ordinary and partitioned tables. Indexes and the sequences behind
    // identity columns need no line of their own, because they follow the owner of their table.
    const QStringList tables = namesOf(db, QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n"
                                                          " ON n.oid = c.relnamespace WHERE n.nspname = 'eicalc'"
                                                          " AND c.relkind IN ('r', 'p')"));
    // The cast to regprocedure gives the name with its argument types, which ALTER FUNCTION needs
    // to tell overloads apart. PostgreSQL adds the schema only when the search path would not find
    // the function, so the same one may come back as may(text) or as eicalc.may(text).
    const QStringList functions =
        namesOf(db, QStringLiteral("SELECT p.oid::regprocedure::text FROM pg_proc p JOIN pg_namespace n"
                                   " ON n.oid = p.pronamespace WHERE n.nspname = 'eicalc'"));
    // The order of the lines matters. A user who is no superuser must belong to eicalc_owner
    // before giving it anything, and the schema goes before the tables and functions because their
    // new owner needs CREATE on the schema, which owning it brings. Functions need their own
    // REVOKE because PostgreSQL lets PUBLIC execute a new function by default.
    for (const char* line : kOwnerAndGrants) {
        QString sql = QString::fromUtf8(line);
        QStringList names;
        // A marked line runs once per name, and not at all if its list is empty. For an unmarked
        // line a single empty name makes the loop below run exactly once.
        if (sql.startsWith(QLatin1String("{each table} "))) names = tables;
        else if (sql.startsWith(QLatin1String("{each function} "))) names = functions;
        else names << QString();
        // Cuts off the marker: in "{each table} ALTER ..." the closing brace is at index 11, so
        // the statement starts at 13. A line that does not begin with a brace is kept from index
        // 0, even if it holds {database} further on.
        sql = sql.mid(sql.startsWith(QLatin1Char('{')) ? sql.indexOf(QLatin1String("} ")) + 2 : 0);
        sql.replace(QLatin1String("{database}"), database.value(0));
        for (const QString& name : names) {
            // Each name gets a fresh copy, since replacing the placeholder in `sql` itself would
            // leave nothing to fill in for the next name.
            QString one = sql;
            // A function's name as the catalogue gives it already says eicalc.
            one.replace(QLatin1String("eicalc.{name}"),
                        name.startsWith(QLatin1String("eicalc.")) ? name : QStringLiteral("eicalc.") + name);
            if (auto failed = execute(db, one)) return failed;
        }
    }
    return std::nullopt;
}

}  // namespace

// Gives the roles as one line of SQL that an administrator can run from the message below. The
// order of kRoles has to stay: the approver role is created inside eicalc_engineer, which must
// exist by then.
QString serverRolesSql() {
    QStringList lines;
    for (const char* sql : kRoles) lines << QString::fromUtf8(sql) + QLatin1Char(';');
    return lines.join(QLatin1Char(' '));
}

// Returns nullopt when setup may be committed, otherwise a message. If the user lacks the rights,
// `required` decides: false accepts an archive that stays with its present owner, true makes it a
// failure, and upgradeSchema then rolls back everything, the functions just made included. A
// statement that fails is reported in both cases.
std::optional<QString> setUpServerRules(QSqlDatabase& db, bool required) {
    QString error;
    // True only when all three roles exist. With two of them the count is 2 and the answer false,
    // and a user who may create roles then gets just the missing one made in the loop below.
    const auto rolesThere = ask(db,
                                QStringLiteral("SELECT count(*) = 3 FROM pg_roles WHERE rolname IN"
                                               " ('eicalc_owner', 'eicalc_engineer', 'eicalc_approver')"),
                                error);
    if (!rolesThere) return error;
    // Both flags are tested because a superuser may create roles without having the CREATEROLE
    // attribute.
    const auto mayCreate =
        ask(db, QStringLiteral("SELECT rolcreaterole OR rolsuper FROM pg_roles WHERE rolname = current_user"), error);
    if (!mayCreate) return error;
    if (!*rolesThere && *mayCreate) {
        for (const char* sql : kRoles) {
            // Takes the third word of the statement: "CREATE ROLE eicalc_owner NOLOGIN" gives
            // eicalc_owner. A new entry in kRoles must keep the name in that place.
            const QString name = QString::fromUtf8(sql).section(QLatin1Char(' '), 2, 2);
            const auto there =
                ask(db, QStringLiteral("SELECT count(*) = 1 FROM pg_roles WHERE rolname = '%1'").arg(name), error);
            if (!there) return error;
            // Another desk's first store may make the same role at the same
            // time (roles belong to the server, not to one database): the
            // role made by either is the one.
            if (!*there) {
                // A block with an EXCEPTION clause runs as a subtransaction, so a clash undoes
                // only the block; a bare CREATE ROLE that failed would abort the whole upgrade
                // transaction. A role already visible raises duplicate_object, one committed
                // meanwhile by another session can raise unique_violation.
                const QString guarded = QStringLiteral(
                                            "DO $$ BEGIN %1; EXCEPTION WHEN duplicate_object OR "
                                            "unique_violation THEN NULL; END $$")
                                            .arg(QString::fromUtf8(sql));
                if (auto failed = execute(db, guarded)) return failed;
            }
        }
    }
    // The functions are made even where the roles are missing. They name the roles only as text,
    // and may() finds no row for an absent role, so the owner of the schema still passes while
    // others are refused.
    if (auto failed = runAll(db, std::begin(kFunctions), std::end(kFunctions))) return failed;
    // `rolesThere` is not read again after the loop, so it stays false even when the roles have
    // just been made. Only both flags being false means that they are still missing.
    if (!*rolesThere && !*mayCreate) {
        if (!required) return std::nullopt;  // the desk's own archive, until an administrator takes it over
        return QStringLiteral(
                   "服务器上还没有角色 eicalc_owner、eicalc_engineer、eicalc_approver，用户也不能建立角色："
                   "请用有 CREATEROLE 的用户执行 --upgrade，或由管理员先执行 %1")
            .arg(serverRolesSql());
    }
    // Must come after the check above: pg_has_role raises an error for a role that does not exist,
    // and from here on eicalc_owner does.
    const auto mayHandOver =
        ask(db,
            QStringLiteral("SELECT rolsuper OR rolcreaterole OR pg_has_role(current_user,"
                           " 'eicalc_owner', 'MEMBER') FROM pg_roles WHERE rolname = current_user"),
            error);
    if (!mayHandOver) return error;
    // Reached, for example, when an ordinary user stores first in a new database on a server that
    // already has the roles: the archive then stays that user's own.
    if (!*mayHandOver) {
        if (!required) return std::nullopt;
        return QStringLiteral(
            "用户不能把档案交给 eicalc_owner：请用有 CREATEROLE 的用户或 eicalc_owner 的成员执行 --upgrade");
    }
    // Comes after the functions are made because handOver lists them from the catalogue. One
    // created later would keep the current user as its owner and, if SECURITY DEFINER, run with
    // that user's rights.
    return handOver(db);
}

}  // namespace ei::archive
