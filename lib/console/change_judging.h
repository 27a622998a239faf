// Judging a change file: its bytes turned into what it holds and a
// verdict, before anything is touched. What is trusted, refused and cut
// off is described with the layout (change_file.h). The bytes come through
// ChangeBytes, so that the judging can be tried on bytes in memory; the
// recovery (change_recovery.h) gives it the file, read in large pieces.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/change_file.h"
#include "console/io_result.h"

namespace console {

class RecordFile;

// The most bytes one call of ChangeBytes::bytes gives: more than the
// largest part, so that a part is always seen whole at once.
constexpr std::size_t kChangeBytesPiece = std::size_t{4} << 20;

// The bytes of a change file.
class ChangeBytes {
 public:
  virtual ~ChangeBytes() = default;
  [[nodiscard]] virtual long size() const = 0;
  // The `n` bytes from `at` (n at most kChangeBytesPiece, within the
  // size), valid until the next call; nullptr when they cannot be read,
  // and failure() then says why.
  [[nodiscard]] virtual const unsigned char* bytes(long at, std::size_t n) = 0;
  [[nodiscard]] virtual const IoResult& failure() const = 0;
};

// Bytes held in memory.
class MemoryBytes final : public ChangeBytes {
 public:
  MemoryBytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  long size() const override { return static_cast<long>(size_); }
  const unsigned char* bytes(long at, std::size_t n) override;
  const IoResult& failure() const override { return failure_; }

 private:
  const unsigned char* data_;
  std::size_t size_;
  IoResult failure_;
};

// A change file open for reading, read in pieces of kChangeBytesPiece: a
// piece is read when the bytes asked for are not in the last one, from
// them on, or ending with them when they lie before it (the put-back goes
// from the last region to the first). The first failed call is kept.
class ChangeFileBytes final : public ChangeBytes {
 public:
  explicit ChangeFileBytes(RecordFile& file);
  long size() const override { return size_; }
  const unsigned char* bytes(long at, std::size_t n) override;
  const IoResult& failure() const override { return failure_; }

 private:
  RecordFile& file_;
  long size_ = 0;
  std::vector<unsigned char> piece_;
  long piece_at_ = 0;
  long piece_size_ = 0;
  IoResult failure_;
};

// A region kept by the change: the bytes of file `file` of the plan from
// `offset`, lying in the change file at `bytes_at`.
struct KeptRegion {
  std::uint32_t file = 0;
  std::uint32_t size = 0;
  long offset = 0;
  long bytes_at = 0;
};

// What the sealed parts of a change file say.
struct ChangeContents {
  ChangePlan plan;
  std::uint64_t nonce = 0;
  std::vector<KeptRegion> regions;  // in the order kept
  bool decided = false;
  // An outcome told before that counts: sealed, and agreeing with the
  // sealed parts.
  NotedOutcome noted = NotedOutcome::none;
  // Where the outcome is noted (the end of the last seal of the change's
  // own parts; anything after it cut away first) and the number of parts
  // before that place.
  long note_at = 0;
  std::uint64_t parts_before_note = 0;
  long size = 0;

  // Whether a recovery as planned finishes the change rather than undoes it.
  [[nodiscard]] bool finishes() const { return decided || plan.finish_on_recovery; }
};

enum class Verdict {
  nothing_relied_on,  // no seal holds: nothing was written under the plan
  trusted,            // the contents as the seals cover them
  damaged,            // a sealed part no longer whole, or parts that make no sense together
  not_a_change_file,  // another file's bytes, or a change file of an earlier layout
  unreadable,         // a read failed (ChangeFileBytes::failure says which)
};

struct Judgement {
  Verdict verdict = Verdict::nothing_relied_on;
  ChangeContents contents;  // for trusted
};

[[nodiscard]] Judgement judge_change(ChangeBytes& bytes);

}  // namespace console
