#include "words/quote_customer_words.h"

#include "base/money_rules.h"
#include "base/number_rules.h"
#include "words/document_words.h"

namespace ei {

namespace {

// "230 V 50 Hz，S1 12 V 1 A，S2 …，10 VA，EI-48 × 25 mm"
std::string productLine(const CustomerQuote& q, Language language) {
    std::string line =
        "产品：电源变压器，输入 " + formatDouble(q.inputVoltage) + " V " + formatDouble(q.frequency) + " Hz";
    for (const QuotedOutput& o : q.outputs) {
        line += "，" + windingName(o.winding, language) + " " + formatDouble(o.voltage) + " V " +
                formatDouble(o.current) + " A";
    }
    return line + "，" + formatDouble(q.outputPower) + " VA，铁心 EI-" + formatDouble(q.coreSize) + " × " +
           formatDouble(q.stackHeight) + " mm";
}

std::string yuanOfFen(std::int64_t fen) { return fenText(fen) + " 元"; }

}  // namespace

std::string_view customerQuoteTitle(Language) { return "报价单"; }

CustomerQuoteText customerQuoteText(const CustomerQuote& q, Language language) {
    CustomerQuoteText t;
    t.letterhead.push_back(q.company.name);
    if (!q.company.address.empty() || !q.company.telephone.empty())
        t.letterhead.push_back("地址：" + q.company.address + "，电话：" + q.company.telephone);
    if (q.earlierDesign) t.notes.push_back("注意：此报价为先前的设计所作，与设计表现在的设计不符");
    t.product.push_back("致：" + q.customer);
    t.product.push_back(productLine(q, language));
    if (!q.partNumber.empty()) t.product.push_back("本厂料号：" + q.partNumber);
    if (!q.customerPartNumber.empty()) t.product.push_back("客户料号：" + q.customerPartNumber);
    if (!q.priced) {
        t.notes.push_back("成本表尚未计算，没有报价");
        return t;
    }
    const std::string rate = formatDouble(q.company.vatRate);
    t.price.push_back("单价（不含税）：" + q.unitPrice + " 元");
    t.price.push_back("单价（含税 " + rate + " %）：" +
                      (q.unitWithVat ? yuanOfFen(*q.unitWithVat) : "（报价不是十进制数字，无法计税）"));
    t.price.push_back("数量：" + q.quantityText);
    if (q.totalWithVat) {
        t.price.push_back("含税总价：" + yuanOfFen(*q.totalWithVat));
        t.price.push_back("大写金额：" +
                          (q.totalInCapitals ? "人民币" + *q.totalInCapitals : std::string("（金额超出大写范围）")));
    } else {
        t.price.push_back("含税总价：（空）：数量不是数字");
    }
    t.terms.push_back("交货：" + q.company.deliveryTerms);
    t.terms.push_back("付款：" + q.company.paymentTerms);
    t.terms.push_back("报价日期 " + q.date + "，有效期 " + formatDouble(q.validityDays) + " 天");
    return t;
}

}  // namespace ei
