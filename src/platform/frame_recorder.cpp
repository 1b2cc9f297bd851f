/*
 * Stands in for a render device: texture calls go straight to the target, while clears and draws
 * are only stored as commands over shared vertex and index arrays. Begin turns the last recording
 * into the previous frame, Damage compares the two and returns the rectangles that differ, and
 * Replay sends stored commands to the target. Texture ids touched along the way collect in
 * changedTextures_, so that equal draws with new pixels still count as different. Damage empties
 * that list, so it gives a full answer only once per recording.
 */
#include "platform/frame_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sprout {

namespace {
std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;  // FNV-1a
  return h;
}

// A draw may touch the pixels its triangles cover and, by the rounding of SDL's rectangle
// copies, one more on each side.
ScreenRect Bounds(const Vertex* v, int n, int width, int height) {
  // Reads v[0] unconditionally, so n must be at least 1; DrawTriangles returns early on empty
  // input.
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < n; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  // With x from 10.4 to 20.3 the bounds run from 8 to 23, a width of 15. Clamping happens before
  // the cast, so huge coordinates stay in int range, and a draw wholly off one side collapses to
  // an empty rectangle.
  auto lo = [](float a, int limit) {
    return static_cast<int>(std::clamp(std::floor(a) - 2.0f, 0.0f, static_cast<float>(limit)));
  };
  auto hi = [](float a, int limit) {
    return static_cast<int>(std::clamp(std::ceil(a) + 2.0f, 0.0f, static_cast<float>(limit)));
  };
  const int x0 = lo(minX, width), y0 = lo(minY, height);
  return {x0, y0, hi(maxX, width) - x0, hi(maxY, height) - y0};
}
}  // namespace

FrameRecorder::FrameRecorder(RenderDevice& target)
    : target_(target), width_(target.width()), height_(target.height()) {}

void FrameRecorder::Begin() {
  // Asked once a frame: a window's size may cost a trip to the display server.
  width_ = target_.width();
  height_ = target_.height();
  // Swapping keeps the capacity of both frames' arrays, so steady drawing rarely allocates.
  std::swap(frame_, previous_);
  frame_.vertices.clear();
  frame_.indices.clear();
  frame_.commands.clear();
  frame_.clear = {0, 0, 0, 1};
  blend_ = BlendMode::Alpha;
}

int FrameRecorder::CreateTexture(int width, int height) {
  int id = target_.CreateTexture(width, height);
  // The device may hand out an id that an earlier texture had, so a new id counts as changed too.
  if (id != 0) changedTextures_.push_back(id);
  return id;
}

void FrameRecorder::UpdateTexture(int id, const std::uint8_t* rgba) {
  target_.UpdateTexture(id, rgba);
  changedTextures_.push_back(id);
}

void FrameRecorder::DestroyTexture(int id) {
  target_.DestroyTexture(id);
  changedTextures_.push_back(id);
}

void FrameRecorder::Clear(Color c) {
  frame_.clear = c;
  // Vertices and indices stay behind unused; later commands hold offsets that count them.
  frame_.commands.clear();  // nothing drawn before a clear shows
}

void FrameRecorder::DrawTriangles(int texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // Offsets rather than pointers, since the arrays may move as they grow. After a draw of 4
  // vertices and 6 indices the next one starts at 4 and 6, while its index values still count from
  // its own first vertex.
  Command c{texture,
            blend_,
            static_cast<std::uint32_t>(frame_.vertices.size()),
            static_cast<std::uint32_t>(vertexCount),
            static_cast<std::uint32_t>(frame_.indices.size()),
            static_cast<std::uint32_t>(indexCount),
            0,
            Bounds(vertices, vertexCount, width(), height())};
  std::uint64_t h = 1469598103934665603ull;
  h = Mix(h, &texture, sizeof texture);
  h = Mix(h, &blend_, sizeof blend_);
  h = Mix(h, vertices, sizeof(Vertex) * static_cast<std::size_t>(vertexCount));
  h = Mix(h, indices, sizeof(int) * static_cast<std::size_t>(indexCount));
  c.hash = h;
  frame_.vertices.insert(frame_.vertices.end(), vertices, vertices + vertexCount);
  frame_.indices.insert(frame_.indices.end(), indices, indices + indexCount);
  frame_.commands.push_back(c);
}

bool FrameRecorder::Changed(int texture) const {
  return std::find(changedTextures_.begin(), changedTextures_.end(), texture) !=
         changedTextures_.end();
}

// The first command must come from previous_ and the second from frame_, as each is read from that
// frame's arrays. The hash only rejects quickly; the byte comparison decides, so a collision
// cannot hide a change.
bool FrameRecorder::Same(const Command& a, const Command& b) const {
  if (a.hash != b.hash || a.texture != b.texture || a.blend != b.blend ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || Changed(a.texture))
    return false;
  return std::memcmp(&previous_.vertices[a.firstVertex], &frame_.vertices[b.firstVertex],
                     sizeof(Vertex) * a.vertexCount) == 0 &&
         std::memcmp(&previous_.indices[a.firstIndex], &frame_.indices[b.firstIndex],
                     sizeof(int) * a.indexCount) == 0;
}

std::vector<ScreenRect> FrameRecorder::Damage() {
  std::vector<ScreenRect> damage;
  const Color& c0 = previous_.clear;
  const Color& c1 = frame_.clear;
  // Stays 0 when the clear colour differs, since then no draw can be kept.
  stable_ = 0;
  if (c0.r != c1.r || c0.g != c1.g || c0.b != c1.b || c0.a != c1.a) {
    damage.push_back({0, 0, width(), height()});
    changedTextures_.clear();
    return damage;
  }
  // Pairs draws of the two frames in order (a common subsequence, found greedily with a short
  // look-ahead). A pixel that no unpaired draw touches sees the same draws in the same order
  // in both frames, so it keeps its colour; the unpaired draws' bounds are the damage.
  const auto& before = previous_.commands;
  const auto& now = frame_.commands;
  constexpr std::size_t kLookAhead = 16;
  std::size_t i = 0, j = 0;
  auto mark = [&](const Command& c) {
    if (!c.bounds.empty()) damage.push_back(c.bounds);
  };
  while (i < before.size() && i < now.size() && Same(before[i], now[i])) ++i;
  // Draws before this index are identical in both frames and nothing precedes them, so a layer
  // holding them remains valid.
  stable_ = j = i;
  while (i < before.size() && j < now.size()) {
    if (Same(before[i], now[j])) {
      ++i, ++j;
      continue;
    }
    // Before A B C, now A C: at B against C, skipBefore becomes 1, B is marked and C pairs up
    // again. Without this, one removed draw would damage everything after it.
    std::size_t skipBefore = 0, skipNow = 0;
    for (std::size_t k = 1; k <= kLookAhead && !skipBefore && i + k < before.size(); ++k)
      if (Same(before[i + k], now[j])) skipBefore = k;
    for (std::size_t k = 1; k <= kLookAhead && !skipNow && j + k < now.size(); ++k)
      if (Same(before[i], now[j + k])) skipNow = k;
    if (skipBefore && (!skipNow || skipBefore <= skipNow)) {
      for (; skipBefore > 0; --skipBefore) mark(before[i++]);
    } else if (skipNow) {
      for (; skipNow > 0; --skipNow) mark(now[j++]);
    } else {
      // No partner within reach: both are marked, so a sprite that moved damages its old place and
      // its new one.
      mark(before[i++]);
      mark(now[j++]);
    }
  }
  for (; i < before.size(); ++i) mark(before[i]);
  for (; j < now.size(); ++j) mark(now[j]);
  // Cleared only now, because every Same call above consults it.
  changedTextures_.clear();
  return damage;
}

void FrameRecorder::Replay(const ScreenRect* area, std::size_t first, std::size_t last) {
  // A replay that starts later draws on top of what is already there, so it must not clear.
  if (first == 0) target_.Clear(frame_.clear);
  last = std::min(last, frame_.commands.size());
  for (std::size_t k = first; k < last; ++k) {
    const Command& c = frame_.commands[k];
    // An overlapping draw is sent whole; nothing here cuts it to the area.
    if (area && !area->Overlaps(c.bounds)) continue;
    target_.SetBlendMode(c.blend);
    target_.DrawTriangles(c.texture, &frame_.vertices[c.firstVertex],
                          static_cast<int>(c.vertexCount), &frame_.indices[c.firstIndex],
                          static_cast<int>(c.indexCount));
  }
  target_.SetBlendMode(BlendMode::Alpha);
}

}  // namespace sprout
