#include "records/account_record.h"

#include <cstdio>
#include <cstdlib>

namespace records {

AccountLevel account_level(std::int32_t account_number) {
  const long magnitude = std::labs(static_cast<long>(account_number));
  const int digits = std::snprintf(nullptr, 0, "%ld", magnitude);
  if (digits <= 1) return AccountLevel::class_header;
  if (digits <= 3) return AccountLevel::group_header;
  return AccountLevel::posting_account;
}

long account_class_digit(long account_number) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", account_number);
  if (text[0] < '0' || text[0] > '9') return -1;
  return text[0] - '0';
}

}  // namespace records
