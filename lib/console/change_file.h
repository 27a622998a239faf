// The change file: the named copy of what a change of several files writes
// over (guarded_change.h), read back by the recovery (change_recovery.h).
// This comment is the one description of its layout and of what the
// recovery trusts, refuses and finishes.
//
// LAYOUT. The file is a row of parts, each whole in itself:
//
//   head   u32 mark "TVC3", u8 part, 3 bytes 0, u64 length of the body,
//          u64 nonce, u64 place          (kChangePartHead = 32 bytes)
//   body   the part's bytes
//   tail   u32 checksum of the head, then of the body in pieces of
//          kChecksumPiece bytes, each going on from the last
//
// All numbers little-endian. The nonce is a random number the change draws
// when it begins: every part of one change carries the same. The place is
// the part's own offset in the file.
//
// Parts, in order: the plan (what the change touches: the files it writes
// in place with their old sizes, the files it makes, the replacements of
// one file by another with the name the old one is put aside under), then
// the regions (bytes of a guarded file as they stood before the change
// first wrote them: u32 file number in the plan, 4 bytes 0, u64 offset,
// then the bytes), and, for a change that is to be finished rather than
// undone once its new files are all on the disk, the decision. Between
// them stand the seals (body: u64 the number of parts before it), each
// written twice over. The recovery adds the outcome (u8: 1 put back, 2
// finished) once the files are as it left them: the note that the
// start-up's line is still to be shown; the file goes once it has been.
//
// WHAT IS RELIED ON. A change never writes over a byte of a file it
// guards, nor makes, renames or removes a file, before the parts that let
// it be undone (or finished) are on the disk and sealed: the parts are
// written and synced, then the seal after them, synced in turn (as a
// rollback journal's header counts its valid records before the database
// is written). A seal covers every part before it, and only what a seal
// covers was relied on: what lies past the last whole seal is cut off. So,
// reading from the start, at the first part that fails its checksum (or
// whose head is no head, or that claims another place):
//  - damaged, when a whole seal of the change stands anywhere after it:
//    a covered part was on the disk whole once and no longer is;
//  - cut short, otherwise: it and everything after it were never relied
//    on (a stop or a power cut while they were written).
// The second copy of each seal lets a byte damaged in the last one be
// told: damage in its first copy is covered by the second (refused);
// damage in the second leaves the first, whole, to say what was relied
// on. The search for a seal reads each byte once and checks only
// seal-sized parts, so that no file keeps a start busy.
// A file is also damaged when the parts it holds make no sense together
// (a second plan, a part of another nonce or at another place, a seal that
// miscounts, a region of a file the plan does not write in place, an
// outcome without a plan or with parts after it).
//
// WHAT IS REFUSED. The recovery acts only on the files of the company
// whose change file it reads, in their own directories, spelt exactly as
// the disk has them: every path of a plan must be, byte for byte, one of
// the names its caller allows (change_recovery.h), and an ordinary file or
// nothing (never a link). A change file that is a link, a plan that names
// anything else, a damaged file, a file that does not begin as a change
// file does (neither a head's first bytes nor zeros) and a file of an
// earlier layout (marks "TVCH" and "TVC2", without seals, so that a
// damaged part could not always be told from a cut one) are refused:
// nothing is touched, the change file stays, and the program says so.
//
// WHAT IS DONE. A plan that no seal covers leaves nothing to put back:
// the file is removed. Otherwise the regions go back last first, grown
// files are cut to their old sizes, made files go and replacements are
// taken back; or, for a decided change, the renames are finished and the
// files put aside removed. The recovery can itself stop at any point and
// be run again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace console {

enum class ChangePart : std::uint8_t { plan = 1, region = 2, decision = 3, outcome = 4, seal = 5 };

constexpr std::size_t kChangePartHead = 32;
constexpr std::size_t kChangePartTail = 4;
// The body of a region part before its bytes: file number, 4 bytes 0, offset.
constexpr std::size_t kRegionPartHead = 16;
// The pieces the checksum of a body is taken in (and the recovery reads it
// in).
constexpr std::size_t kChecksumPiece = std::size_t{256} << 10;
// The body of a seal: the number of parts before it.
constexpr std::size_t kSealBody = 8;
constexpr std::size_t kSealPart = kChangePartHead + kSealBody + kChangePartTail;
// The first bytes of every part; those of the earlier layouts.
constexpr std::uint32_t kPartMark = 0x33435654u;           // "TVC3"
constexpr std::uint32_t kEarlierPartMarks[] = {0x48435654u,  // "TVCH"
                                               0x32435654u};  // "TVC2"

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

// What a part says of the change it belongs to and of its place.
struct PartStamp {
  std::uint64_t nonce = 0;
  std::uint64_t place = 0;  // the part's own offset in the file
};

// The whole part (head, body, tail) of a plan.
std::vector<unsigned char> plan_part(const ChangePlan& plan, const PartStamp& stamp);
// The plan in a part's body; false when the body is not one.
[[nodiscard]] bool read_plan(const unsigned char* body, std::size_t size, ChangePlan& plan);

// The checksum of a part's head and body, as its tail holds it.
[[nodiscard]] std::uint32_t part_checksum(const unsigned char* head, const unsigned char* body, std::size_t body_size);

// The head of a part of `body_size` bytes, and its tail once the checksum
// of head and body is known.
void put_part_head(unsigned char* head, ChangePart part, std::uint64_t body_size, const PartStamp& stamp);
void put_part_tail(unsigned char* tail, std::uint32_t checksum);
// A whole part with a small body (the decision, the outcome, a seal).
std::vector<unsigned char> small_part(ChangePart part, const std::vector<unsigned char>& body, const PartStamp& stamp);

// A part head read back: false when it is no head.
struct PartHead {
  ChangePart part = ChangePart::plan;
  std::uint64_t body_size = 0;
  PartStamp stamp;
};
[[nodiscard]] bool read_part_head(const unsigned char* head, PartHead& out);
[[nodiscard]] std::uint32_t read_part_tail(const unsigned char* tail);

// The whole seal after `parts` parts.
std::vector<unsigned char> seal_part(std::uint64_t parts, const PartStamp& stamp);
// The seal of kSealPart bytes at `bytes` read back, checked whole: false
// when it is none (no seal head, another length, a wrong checksum).
[[nodiscard]] bool read_seal(const unsigned char* bytes, PartHead& head, std::uint64_t& parts);

void put_u32(unsigned char* at, std::uint32_t value);
void put_u64(unsigned char* at, std::uint64_t value);
[[nodiscard]] std::uint32_t get_u32(const unsigned char* at);
[[nodiscard]] std::uint64_t get_u64(const unsigned char* at);

}  // namespace console
