// Pictures made on worker threads while a scene is built.
//
// A job is queued at once; the texture it belongs to waits for it at the first use of its
// texels, and makes it there and then when no worker has begun it. Errors are logged by the
// thread that takes the texels.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/texture.h"

namespace sprout {

struct MadeTexels {
  std::shared_ptr<Texture> texture;  // null when it could not be made
  std::string error;                 // logged when not empty
  std::string errorKey;              // when not empty, the error is logged once for this key
};

// Texels that `make` makes on a worker thread. `make` must not touch the log or anything only
// the main thread may use.
std::unique_ptr<Texture::Pending> MakeOnWorker(std::function<MadeTexels()> make);
// Waits until no job is queued or being made (every drawing made and kept in the cache folder).
void FinishArtWork();
// The number of worker threads; 0 makes every job where its texels are first used.
int ArtWorkers();
void SetArtWorkers(int workers);

}  // namespace sprout
