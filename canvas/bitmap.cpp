#include "bitmap.h"

namespace krivona {

Bitmap::Bitmap(int width, int height)
    : image_(width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage()) {
  if (!image_.isNull()) image_.fill(clWhite);
}

}  // namespace krivona
