// The layout of a change file: the named copy of what a change of several
// files writes over (guarded_change.h), read back by the recovery
// (change_recovery.h). The file is a row of parts, each whole in itself:
//
//   head   u32 mark, u8 part, 3 bytes 0, u64 length of the body
//   body   the part's bytes
//   tail   u32 checksum of the head, then of the body in pieces of
//          kChecksumPiece bytes, each going on from the last
//
// A part whose writing was cut short (a stop while it was written, a
// power cut before it reached the disk) fails its checksum, and it and
// everything after it count as never written: no write into the guarded
// files was made before the parts it relies on were on the disk.
//
// Parts: first the plan (what the change touches, below), then the regions
// (bytes of a guarded file as they stood before the change first wrote
// them), and, for a change that is to be finished rather than undone once
// its new files are all on the disk, the decision.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace console {

enum class ChangePart : std::uint8_t { plan = 1, region = 2, decision = 3 };

constexpr std::size_t kChangePartHead = 16;
constexpr std::size_t kChangePartTail = 4;
// The body of a region part before its bytes: file number, 4 bytes 0, offset.
constexpr std::size_t kRegionPartHead = 16;
// The pieces the checksum of a body is taken in (and the recovery reads it
// in).
constexpr std::size_t kChecksumPiece = std::size_t{256} << 10;

// What a change says of itself before its first write.
struct ChangePlan {
  int kind = 0;  // what the change is, as its program names it
  // True when a recovery is to finish the change's renames rather than
  // undo them (its new files were all on the disk before the change began).
  bool finish_on_recovery = false;
  struct File {
    std::string path;
    long old_size = -1;  // -1: the file was not there, the change makes it
  };
  std::vector<File> files;
  // A file that takes its name from a working file, the file it replaces
  // put aside meanwhile.
  struct Replacement {
    std::string target, working, aside;
    // Whether a file stood at the target when the change began: a new file
    // that took a free name goes when the change is undone.
    bool target_was_there = true;
  };
  std::vector<Replacement> replacements;
};

// The whole part (head, body, tail) of a plan.
std::vector<unsigned char> plan_part(const ChangePlan& plan);
// The plan in a part's body; false when the body is not one.
[[nodiscard]] bool read_plan(const unsigned char* body, std::size_t size, ChangePlan& plan);

// The checksum of a part's head and body, as its tail holds it.
[[nodiscard]] std::uint32_t part_checksum(const unsigned char* head, const unsigned char* body, std::size_t body_size);

// The head of a part of `body_size` bytes, and its tail once the checksum
// of head and body is known.
void put_part_head(unsigned char* head, ChangePart part, std::uint64_t body_size);
void put_part_tail(unsigned char* tail, std::uint32_t checksum);

// A part head read back: false when it is no head.
struct PartHead {
  ChangePart part = ChangePart::plan;
  std::uint64_t body_size = 0;
};
[[nodiscard]] bool read_part_head(const unsigned char* head, PartHead& out);
[[nodiscard]] std::uint32_t read_part_tail(const unsigned char* tail);

void put_u32(unsigned char* at, std::uint32_t value);
void put_u64(unsigned char* at, std::uint64_t value);
[[nodiscard]] std::uint32_t get_u32(const unsigned char* at);
[[nodiscard]] std::uint64_t get_u64(const unsigned char* at);

}  // namespace console
