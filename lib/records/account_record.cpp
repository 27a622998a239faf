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
  // The leading digit, found without writing the number out: reports ask
  // for it once per entry.
  if (account_number < 0) return -1;
  while (account_number >= 10) account_number /= 10;
  return account_number;
}

}  // namespace records
