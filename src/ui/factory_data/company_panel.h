// The factory as its customers' quotes name it (company.csv): letterhead,
// VAT rate and terms, edited here.
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "dataset/data_set.h"

class QLineEdit;

namespace ei::gui {

class CompanyPanel : public QWidget {
    Q_OBJECT

public:
    explicit CompanyPanel(QWidget* parent = nullptr);

    void setCompany(const CompanyTexts& company);
    // `set` with the company as typed; the rate only when it reads.
    void takeInto(DataSet& set) const;
    // The first field that blocks saving, said in Chinese.
    std::optional<QString> firstFault() const;

signals:
    void edited();

private:
    std::vector<QLineEdit*> fields_;  // in the order of company.csv's columns
};

}  // namespace ei::gui
