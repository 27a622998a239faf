/*
 * Writes and reads the parts of a change file: little-endian numbers, part heads and tails, seals
 * and seal pairs, and the plan's body. A writer builds a whole part with small_part, which writes
 * the head, copies the body and ends with the checksum of head then body. A reader checks a head
 * with read_part_head, sizes the part with part_length and compares read_part_tail with
 * part_checksum. A plan body is a version, the kind, the finish flag, the counted files and the
 * counted replacements, each text stored as a u32 length and its bytes; read_plan takes it back
 * through BodyReader.
 */
#include "console/change_file.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "console/checksum.h"
#include "console/file_lookup.h"

namespace console {
namespace {

// read_plan refuses a body whose first number is not this one.
constexpr std::uint32_t kPlanVersion = 2;

void put_text(std::vector<unsigned char>& out, const std::string& text) {
  unsigned char length[4];
  put_u32(length, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), length, length + 4);
  out.insert(out.end(), text.begin(), text.end());
}

void put_number(std::vector<unsigned char>& out, std::uint64_t value) {
  unsigned char bytes[8];
  put_u64(bytes, value);
  out.insert(out.end(), bytes, bytes + 8);
}

// Reads the body of a plan field by field; every read past its end fails.
class BodyReader {
 public:
  // Each read checks the bytes left before moving at_, so at_ never passes end_.
  BodyReader(const unsigned char* body, std::size_t size) : at_(body), end_(body + size) {}
  bool number(std::uint64_t& value) {
    if (end_ - at_ < 8) return false;
    value = get_u64(at_);
    at_ += 8;
    return true;
  }
  bool text(std::string& value) {
    if (end_ - at_ < 4) return false;
    const std::uint32_t length = get_u32(at_);
    at_ += 4;
    // The bytes left are compared with the claimed length instead of adding the length to at_, so
    // a length larger than the rest fails without forming a pointer past the body.
    if (static_cast<std::uint64_t>(end_ - at_) < length) return false;
    value.assign(reinterpret_cast<const char*>(at_), length);
    at_ += length;
    return true;
  }
  bool at_end() const { return at_ == end_; }

 private:
  const unsigned char* at_;
  const unsigned char* end_;
};

}  // namespace

// Only a link makes this false; any other answer of what_name_holds, a directory included, passes.
bool change_may_use(const std::string& path) { return what_name_holds(path) != NameHolds::link; }

// Lowest byte first: 0x01020304 is written as 04 03 02 01.
void put_u32(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void put_u64(unsigned char* at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Little-endian numbers: copied as they are on a little-endian machine.
std::uint32_t get_u32(const unsigned char* at) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  std::uint32_t value = 0;
  // Built from the highest byte down, so the bytes 04 03 02 01 give 0x01020304 on any machine.
  for (int i = 3; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

std::uint64_t get_u64(const unsigned char* at) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

// The head is summed first and each body piece goes on from the running sum; an empty body leaves
// the head's sum alone.
std::uint32_t part_checksum(const unsigned char* head, const unsigned char* body, std::size_t body_size) {
  std::uint32_t sum = checksum(head, kChangePartHead);
  for (std::size_t at = 0; at < body_size; at += kChecksumPiece)
    sum = checksum(body + at, std::min(kChecksumPiece, body_size - at), sum);
  return sum;
}

void put_part_head(unsigned char* head, ChangePart part, std::uint64_t body_size, const PartStamp& stamp) {
  put_u32(head, kPartMark);
  head[4] = static_cast<unsigned char>(part);
  // read_part_head refuses a head whose bytes 5 to 7 are not zero.
  head[5] = head[6] = head[7] = 0;
  put_u64(head + 8, body_size);
  put_u64(head + 16, stamp.nonce);
  put_u64(head + 24, stamp.place);
}

std::vector<unsigned char> small_part(ChangePart part, const std::vector<unsigned char>& body, const PartStamp& stamp) {
  std::vector<unsigned char> whole(kChangePartHead + body.size() + kChangePartTail);
  put_part_head(whole.data(), part, body.size(), stamp);
  std::copy(body.begin(), body.end(), whole.begin() + kChangePartHead);
  put_part_tail(whole.data() + kChangePartHead + body.size(),
                part_checksum(whole.data(), whole.data() + kChangePartHead, body.size()));
  return whole;
}

void put_part_tail(unsigned char* tail, std::uint32_t checksum) { put_u32(tail, checksum); }

bool read_part_head(const unsigned char* head, PartHead& out) {
  if (get_u32(head) != kPartMark || head[5] != 0 || head[6] != 0 || head[7] != 0) return false;
  const unsigned char part = head[4];
  // Part numbers outside plan through seal (1 to 5) are no head.
  if (part < static_cast<unsigned char>(ChangePart::plan) || part > static_cast<unsigned char>(ChangePart::seal))
    return false;
  out.part = static_cast<ChangePart>(part);
  out.body_size = get_u64(head + 8);
  out.stamp.nonce = get_u64(head + 16);
  out.stamp.place = get_u64(head + 24);
  return true;
}

std::uint32_t read_part_tail(const unsigned char* tail) { return get_u32(tail); }

std::size_t part_length(const PartHead& head) {
  // Checked before the cast, so a huge claimed size cannot wrap in size_t: the largest body gives
  // 32 + 262160 + 4 bytes.
  if (head.body_size > kLargestBody) return 0;
  return kChangePartHead + static_cast<std::size_t>(head.body_size) + kChangePartTail;
}

std::vector<unsigned char> seal_part(std::uint64_t parts, const PartStamp& stamp) {
  std::vector<unsigned char> body(kSealBody);
  put_u64(body.data(), parts);
  return small_part(ChangePart::seal, body, stamp);
}

std::vector<unsigned char> seal_pair(std::uint64_t parts, const PartStamp& stamp) {
  std::vector<unsigned char> pair = seal_part(parts, stamp);
  // The first copy counts as a part, so its twin counts one more and stands kSealPart (44) bytes
  // on: a pair at place 1000 sealing 3 parts holds a copy counting 3 at 1000 and one counting 4 at
  // 1044.
  const std::vector<unsigned char> twin = seal_part(parts + 1, {stamp.nonce, stamp.place + kSealPart});
  pair.insert(pair.end(), twin.begin(), twin.end());
  return pair;
}

bool read_seal(const unsigned char* bytes, PartHead& head, std::uint64_t& parts) {
  // The place is not compared with where the seal stands; callers do that.
  if (!read_part_head(bytes, head) || head.part != ChangePart::seal || head.body_size != kSealBody) return false;
  const unsigned char* body = bytes + kChangePartHead;
  if (read_part_tail(body + kSealBody) != part_checksum(bytes, body, kSealBody)) return false;
  parts = get_u64(body);
  return true;
}

std::vector<unsigned char> plan_part(const ChangePlan& plan, const PartStamp& stamp) {
  std::vector<unsigned char> body;
  put_number(body, kPlanVersion);
  // The kind goes through int64, so a negative kind is kept in two's complement and read back by
  // read_plan's matching casts.
  put_number(body, static_cast<std::uint64_t>(static_cast<std::int64_t>(plan.kind)));
  put_number(body, plan.finish_on_recovery ? 1 : 0);
  put_number(body, plan.files.size());
  for (const ChangePlan::File& file : plan.files) {
    put_text(body, file.path);
    // An old size of -1, a file the change makes, is stored as all ones and read back as -1.
    put_number(body, static_cast<std::uint64_t>(static_cast<std::int64_t>(file.old_size)));
  }
  put_number(body, plan.replacements.size());
  for (const ChangePlan::Replacement& r : plan.replacements) {
    put_text(body, r.target);
    put_text(body, r.working);
    put_text(body, r.aside);
    put_number(body, r.target_was_there ? 1 : 0);
  }
  return small_part(ChangePart::plan, body, stamp);
}

bool read_plan(const unsigned char* body, std::size_t size, ChangePlan& plan) {
  BodyReader in(body, size);
  std::uint64_t version = 0, kind = 0, finish = 0, files = 0, replacements = 0;
  if (!in.number(version) || version != kPlanVersion || !in.number(kind) || !in.number(finish) || !in.number(files))
    return false;
  // The plan is cleared only after the first four numbers are read, so a later failure leaves it
  // partly filled.
  plan = ChangePlan{};
  plan.kind = static_cast<int>(static_cast<std::int64_t>(kind));
  plan.finish_on_recovery = finish != 0;
  // Each file takes at least 12 bytes, so a claimed count beyond the body stops at the first
  // failed read.
  for (std::uint64_t i = 0; i < files; ++i) {
    ChangePlan::File file;
    std::uint64_t old_size = 0;
    if (!in.text(file.path) || !in.number(old_size)) return false;
    file.old_size = static_cast<long>(static_cast<std::int64_t>(old_size));
    plan.files.push_back(std::move(file));
  }
  if (!in.number(replacements)) return false;
  for (std::uint64_t i = 0; i < replacements; ++i) {
    ChangePlan::Replacement r;
    std::uint64_t was_there = 0;
    if (!in.text(r.target) || !in.text(r.working) || !in.text(r.aside) || !in.number(was_there)) return false;
    r.target_was_there = was_there != 0;
    plan.replacements.push_back(std::move(r));
  }
  // Bytes left after the last replacement make the body no plan.
  return in.at_end();
}

}  // namespace console
