#include "words/field_words.h"

#include "sheets/cost_sheet.h"

namespace ei {

namespace {

std::string_view chineseComplaint(Complaint complaint) {
    switch (complaint) {
        case Complaint::NotANumber:
            return "不是数字，请输入数字。";
        case Complaint::Negative:
            return "是负数，请输入 0 或正数。";
        case Complaint::OutOfRange:
            return "超出数值范围，请输入合理的数字。";
        case Complaint::CostOverflow:
            return "使成本超出数值范围，请输入合理的价格。";
    }
    return {};
}

}  // namespace

std::string quoted(std::string_view text, Language) { return "“" + std::string(text) + "”"; }

std::string complaintMessage(std::span<const FieldSpec> fields, const FieldComplaint& complaint, Language language) {
    return std::string(fields[complaint.field].label) + " 的内容 " + quoted(complaint.text, language) + " " +
           std::string(chineseComplaint(complaint.complaint));
}

std::string costRefusalMessage(const FieldComplaint& complaint, Language language) {
    return complaintMessage(kCostFields, complaint, language);
}

}  // namespace ei
