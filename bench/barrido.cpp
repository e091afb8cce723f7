// The sweep period of Caso11 in its window, for the window benchmark: reads shots of the
// window taken one after another (binary PPM files named <milliseconds>.ppm, in order) and
// counts the red of the top-left trace window, whose red trace grows through a sweep; where
// it falls sharply the window was cleared for a new sweep. Prints the sweeps seen and their
// mean period.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480;  // screen pixels
constexpr int kRegionW = 245, kRegionH = 240;  // screen pixels: the top-left trace window
constexpr double kFallBack = 0.8;  // a sweep begins where the red falls below this share

// The red pixels of the region (window pixels, sampled once a screen pixel); -1 when the
// file cannot be read.
long Red(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return -1;
  int w = 0, h = 0, max = 0;
  std::vector<unsigned char> rgb;
  if (std::fscanf(f, "P6 %d %d %d", &w, &h, &max) == 3 && max == 255 && w >= kWidth &&
      h >= kHeight && std::fgetc(f) != EOF) {
    rgb.resize(static_cast<std::size_t>(w) * h * 3);
    if (std::fread(rgb.data(), 1, rgb.size(), f) != rgb.size()) rgb.clear();
  }
  std::fclose(f);
  if (rgb.empty()) return -1;
  const double scale = std::min(w / double(kWidth), h / double(kHeight));
  const double ox = (w - kWidth * scale) / 2, oy = (h - kHeight * scale) / 2;
  long red = 0;
  for (int sy = 0; sy < kRegionH; ++sy) {
    for (int sx = 0; sx < kRegionW; ++sx) {
      const int x = static_cast<int>(ox + (sx + 0.5) * scale);
      const int y = static_cast<int>(oy + (sy + 0.5) * scale);
      const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
      if (p[0] >= 0xA0 && p[1] < 0x20 && p[2] < 0x20) ++red;  // red, not brown
    }
  }
  return red;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<double> starts;  // ms
  long last = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const double ms = std::stod(name.substr(name.find_last_of('/') + 1));
    const long red = Red(argv[i]);
    if (red < 0) continue;
    if (last > 0 && red < kFallBack * last) starts.push_back(ms);
    last = red;
  }
  std::printf("sweeps begun: %zu", starts.size());
  if (starts.size() >= 2) {
    std::printf(", mean period %.2f s", (starts.back() - starts.front()) / 1000.0 / (starts.size() - 1));
  }
  std::printf("\n");
  return starts.size() >= 2 ? 0 : 1;
}
