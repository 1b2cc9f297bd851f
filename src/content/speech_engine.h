// Making a spoken clip: espeak-ng in a build with the system's content, nothing without (the
// clips then come from the content pack).
#pragma once

#include <string>

#include "content/speech.h"
#include "platform/audio_clip.h"

namespace sprout {

enum class SpeechOutcome { kSpoken, kNoVoice, kFailed };

// `text` said in `voice`, trimmed to its sound, in `out`; kNoVoice when no voice can be used at
// all, kFailed when only this text failed (with the reason in `error` either way).
SpeechOutcome SynthesiseSpeech(const std::string& text, const SpeechVoice& voice, AudioBuffer& out,
                               std::string& error);

}  // namespace sprout
