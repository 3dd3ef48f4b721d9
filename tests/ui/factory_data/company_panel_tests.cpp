// 工厂资料's tab of the company on the customer's quote: what a set shows,
// what an edit takes back, and a bad field named.
#include <QSignalSpy>
#include <QTest>

#include "dataset/data_set.h"
#include "support/gui_test_support.h"
#include "ui/factory_data/company_panel.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

class CompanyPanelTest : public QObject {
    Q_OBJECT

private slots:
    void showsAndTakesBackTheCompany();
    void aBadFieldIsNamed_data();
    void aBadFieldIsNamed();
};

void CompanyPanelTest::showsAndTakesBackTheCompany() {
    CompanyPanel panel;
    panel.setCompany(factoryCompany());
    QCOMPARE(shownText(panel, QStringLiteral("company_vat_rate")), QStringLiteral("13"));
    DataSet unchanged = factoryDataSet();
    panel.takeInto(unchanged);
    QVERIFY(unchanged == factoryDataSet());
    QSignalSpy edited(&panel, &CompanyPanel::edited);
    type(panel, QStringLiteral("company_name"), QStringLiteral("华光变压器厂"));
    type(panel, QStringLiteral("company_vat_rate"), QStringLiteral("9"));
    QVERIFY(edited.count() >= 2);
    DataSet set = factoryDataSet();
    panel.takeInto(set);
    QCOMPARE(set.company.name, std::string("华光变压器厂"));
    QCOMPARE(set.company.vatRate, 9.0);
    QCOMPARE(set.company.paymentTerms, factoryCompany().paymentTerms);
    QCOMPARE(panel.firstFault(), std::optional<QString>());
}

void CompanyPanelTest::aBadFieldIsNamed_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault");
    QTest::newRow("no name") << "company_name"
                             << " "
                             << "公司资料 名称：";
    QTest::newRow("rate in words") << "company_vat_rate"
                                   << "十三"
                                   << "公司资料 增值税率(%)：“十三”";
    QTest::newRow("rate above 100") << "company_vat_rate"
                                    << "113"
                                    << "公司资料 增值税率(%)：增值税率（%）不能大于 100";
}

void CompanyPanelTest::aBadFieldIsNamed() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, fault);
    CompanyPanel panel;
    panel.setCompany(factoryCompany());
    type(panel, field, text);
    const QString said = panel.firstFault().value_or(QString());
    QVERIFY2(said.startsWith(fault), qPrintable(said));
}

QTEST_MAIN(CompanyPanelTest)
#include "company_panel_tests.moc"
