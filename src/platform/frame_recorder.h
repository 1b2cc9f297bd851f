// A drawing device that keeps one frame's draws instead of drawing them, so that a frame can
// be compared with the one before and only what differs be drawn again.
//
// Textures pass straight through to the device that shows them; the recorder notes every
// texture made, updated or destroyed since the last comparison, so that a texel write counts
// as a change of everything drawn with that texture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render_device.h"

namespace sprout {

class FrameRecorder final : public RenderDevice {
 public:
  // `target` must outlive the recorder.
  explicit FrameRecorder(RenderDevice& target);

  // Starts recording a new frame; the one recorded before is kept for Damage.
  void Begin();
  // Regions of the screen whose pixels may differ between the previous frame and this one (as
  // drawn from an identical start), and forgets the texture changes; empty when none may.
  std::vector<ScreenRect> Damage();
  // Forgets the texture changes (after a whole redraw).
  void ForgetChanges() { changedTextures_.clear(); }
  // The leading draws of this frame that are the same as the previous frame's, as Damage
  // found them.
  std::size_t stablePrefix() const { return stable_; }
  // Draws this frame onto the target: the clear (when `first` is 0) and every draw of
  // [first, last) that touches `area`, or all of them when `area` is null.
  void Replay(const ScreenRect* area, std::size_t first = 0, std::size_t last = SIZE_MAX);
  std::size_t commandCount() const { return frame_.commands.size(); }

  int CreateTexture(int width, int height) override;
  void UpdateTexture(int id, const std::uint8_t* rgba) override;
  void DestroyTexture(int id) override;
  void Clear(Color c) override;
  void DrawTriangles(int texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void SetBlendMode(BlendMode mode) override { blend_ = mode; }
  int width() const override { return width_; }  // the target's, as Begin found it
  int height() const override { return height_; }

 private:
  struct Command {
    int texture;
    BlendMode blend;
    std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    std::uint64_t hash;  // of everything above but the offsets, and of the vertices
    ScreenRect bounds;   // pixels the triangles may touch
  };
  struct Frame {
    Color clear{0, 0, 0, 1};
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Command> commands;
  };
  bool Same(const Command& a, const Command& b) const;  // a of previous_, b of frame_
  bool Changed(int texture) const;

  RenderDevice& target_;
  Frame frame_, previous_;
  std::vector<int> changedTextures_;
  BlendMode blend_ = BlendMode::Alpha;
  int width_ = 0, height_ = 0;
  std::size_t stable_ = 0;
};

}  // namespace sprout
