/*
 * Works through a queue of texts from the second Update on, handing each clip to its letter or
 * word, and disables itself once the queue is empty.
 */
#include "words/catalogue_speech.h"

#include "content/speech.h"

namespace sprout {

void SpokenText::Inspect(Inspector& in) {
  Field(in, "text", text);
  Field(in, "letter", letter);
  Field(in, "word", word);
  Field(in, "second", second);
}

void CatalogueSpeech::Update() {
  // The first frame shows the scene; speech waits until it is on screen.
  if (!pastFirstFrame_) {
    pastFirstFrame_ = true;
    return;
  }
  Speech& s = speech ? *speech : SharedSpeech();
  int made = 0, read = 0;
  std::size_t next = 0;
  // Stops at whichever limit is reached first: 20 new clips at 6 a frame take four frames (6, 6,
  // 6, 2).
  for (; next < pending.size() && made < clipsPerFrame && read < readsPerFrame; ++next) {
    const SpokenText& t = pending[next];
    (s.Ready(t.text) ? read : made) += 1;
    auto clip = s.Say(t.text);
    if (t.letter) (t.second ? t.letter->audioClip2 : t.letter->audioClip) = clip;
    if (t.word) t.word->sound = clip;
  }
  // Erased only after the loop, because `t` refers into `pending`.
  pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(next));
  if (pending.empty()) SetEnabled(false);
}

void CatalogueSpeech::Inspect(Inspector& in) {
  Field(in, "pending", pending);
  Field(in, "clipsPerFrame", clipsPerFrame);
  Field(in, "readsPerFrame", readsPerFrame);
}

}  // namespace sprout
