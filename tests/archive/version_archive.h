// The archive of one order that the status tests share: an SQLite file, or
// a new database on the private PostgreSQL server with login roles in the
// groups eicalc_engineer and eicalc_approver, made once per run.
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

#include "archive/archive_location.h"
#include "archive/order_archive.h"
#include "archive_test_support.h"

namespace ei::archive {

using S = VersionStatus;

// The desk and the server's login roles, one set per run of the tests.
struct Team {
    QString engineerA, engineerC, approverB, approverD;
};

inline const Team& team() {
    static const Team names = [] {
        const QString run = QStringLiteral("ei") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        return Team{run + QStringLiteral("_ea"), run + QStringLiteral("_ec"), run + QStringLiteral("_ab"),
                    run + QStringLiteral("_ad")};
    }();
    return names;
}

class VersionArchive {
public:
    explicit VersionArchive(bool server) : server_(server) {
        if (!server) {
            location_ = folder_.filePath(QStringLiteral("orders.sqlite"));
            return;
        }
        location_ = newServerDatabase(&database_);
        QString error;
        // The first store by the server's administrator sets up the roles.
        EXPECT_TRUE(OrderArchive::open(*parseArchiveLocation(location_).location, error)) << error.toStdString();
        makeRoles();
    }

    // On SQLite the name is only what the versions record.
    std::unique_ptr<OrderArchive> as(const QString& user) {
        QString where = location_;
        if (server_) where.replace(QLatin1String("eitest@"), user + QLatin1Char('@'));
        QString error;
        auto archive = OrderArchive::open(*parseArchiveLocation(where).location, error);
        EXPECT_TRUE(archive) << error.toStdString();
        if (archive) archive->actAs(user);
        return archive;
    }

    qint64 store(const QString& user, const QString& reason = {}, std::optional<qint64> base = {}) {
        OrderEntry entry;
        entry.orderId = QStringLiteral("6f1c2b3a-0000-4000-8000-000000000001");
        entry.designFile = QStringLiteral("[design]\nText15=明远\n");
        entry.reason = reason;
        entry.base = base;
        qint64 id = 0;
        const Failure failed = as(user)->store(entry, &id);
        EXPECT_FALSE(failed) << failed->toStdString();
        return id;
    }

    Failure step(const QString& user, qint64 id, Step step) {
        return as(user)->step(id, step, QStringLiteral("匝数不对"));
    }

    VersionRecord record(qint64 id) {
        VersionRecord r;
        const Failure failed = as(team().approverB)->record(id, r);
        EXPECT_FALSE(failed) << failed->toStdString();
        return r;
    }

    // Takes `id` from 草稿 to `status` by the steps that lead there, as `by`.
    void reach(qint64 id, VersionStatus status, const QString& by, const QString& author) {
        std::vector<Step> path;
        if (status == S::InReview) path = {Step::Submit};
        if (status == S::Returned) path = {Step::Submit, Step::Return};
        if (status == S::Approved) path = {Step::Submit, Step::Approve};
        if (status == S::Released || status == S::Superseded) path = {Step::Submit, Step::Approve, Step::Release};
        if (status == S::Void) path = {Step::Void};
        for (Step s : path) {
            const Failure failed = step(by, id, s);
            ASSERT_FALSE(failed) << failed->toStdString();
        }
        if (status == S::Superseded) reach(store(author, QStringLiteral("新版")), S::Released, by, author);
    }

    // Runs `sql` (with {id}) as `user`: the server's error, empty if none.
    QString sqlAs(const QString& user, QString sql, qint64 id) {
        const ArchiveLocation server = *parseArchiveLocation(location_).location;
        const QString name = QStringLiteral("raw-") + user;
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(server.host);
            db.setPort(server.port);
            db.setUserName(user);
            db.setDatabaseName(database_);
            if (!db.open()) return db.lastError().text();
            QSqlQuery query(db);
            if (!query.exec(sql.replace(QLatin1String("{id}"), QString::number(id))))
                error = query.lastError().text() + QLatin1Char(' ');
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return error;
    }

    const QString& location() const { return location_; }

private:
    void makeRoles() {
        static bool made = false;
        if (made) return;
        made = true;
        const Team& t = team();
        const QString password = serverFile("password");
        for (const auto& [role, group] : {std::pair{t.engineerA, "eicalc_engineer"},
                                          {t.engineerC, "eicalc_engineer"},
                                          {t.approverB, "eicalc_approver"},
                                          {t.approverD, "eicalc_approver"}})
            onServer(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                         .arg(role, password, QLatin1String(group)));
    }

    bool server_;
    QTemporaryDir folder_;
    QString location_, database_;
};

inline bool serverThere() { return serverMissing().isEmpty(); }

}  // namespace ei::archive
