/*
 * Refuses an amount the records cannot book by showing the program's message line with the largest
 * bookable amount, grouped in a 21-wide field.
 */
#include "app/amount_limit.h"

#include "app/amounts.h"
#include "app/named_message.h"
#include "records/booked_amount.h"
#include "ui/messages.h"

namespace app {

bool refuse_unbookable_amount(double amount, int line) {
  if (records::is_bookable_amount(amount)) return false;
  // Wide enough for its apostrophes: "70'368'744'177'663.99".
  ui::show_whole_message(message_naming(line, format_amount("%21.2lf", records::kLargestBookedAmount)));
  return true;
}

}  // namespace app
