#include "sheets/new_order_sheet.h"

namespace ei {

DesignSheet newOrderSheet(const NewOrderTexts& texts, std::chrono::year_month_day today) {
    const NewOrderTexts made = textsForNewOrder(texts, today);
    DesignSheet sheet;
    sheet.setText(kCustomer, made.customer);
    sheet.setText(kContact, made.contact);
    sheet.setText(designField("Text4"), made.telephone);
    sheet.setText(designField("Text22"), made.fax);
    sheet.setText(kQuantity, made.quantity);
    sheet.setText(kOrderDate, made.orderDate);
    sheet.setText(kDeliveryDate, made.deliveryDate);
    return sheet;
}

}  // namespace ei
