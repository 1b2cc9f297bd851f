// Speech of a build without the system's content: no synthesiser, the clips come from the
// content pack.
#include "content/speech_engine.h"

namespace sprout {

SpeechOutcome SynthesiseSpeech(const std::string&, const SpeechVoice&, AudioBuffer&,
                               std::string& error) {
  error = "this build has no speech synthesiser (its clips come from a content pack)";
  return SpeechOutcome::kNoVoice;
}

}  // namespace sprout
