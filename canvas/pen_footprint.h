#pragma once

#include <vector>

namespace krivona {

// The pixels a pen of a given width covers around each point of a stroke: one pixel for widths
// up to 1, otherwise a disc of diameter `width` on the offsets [Low(), High()] in both axes
// (even widths are centred half a pixel up and left of the point: width 2 is a 2x2 square).
class PenFootprint {
 public:
  struct Span {
    int first = 0;
    int last = 0;
  };

  explicit PenFootprint(int width);

  // The width it was made for, as given.
  int Width() const { return requestedWidth_; }
  int Low() const { return low_; }
  int High() const { return high_; }
  bool SinglePixel() const { return low_ == high_; }

  // The column offsets covered in the row at offset dy, Low() <= dy <= High().
  Span RowSpan(int dy) const {
    return rows_.empty() ? ComputeRowSpan(dy) : rows_[static_cast<std::size_t>(dy - low_)];
  }

 private:
  Span ComputeRowSpan(int dy) const;

  int requestedWidth_ = 1;
  long long width_ = 1;
  int low_ = 0;
  int high_ = 0;
  std::vector<Span> rows_;  // cached for every pen a program would draw with
};

}  // namespace krivona
