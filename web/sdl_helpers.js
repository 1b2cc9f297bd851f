// SDL2 built from its own sources, not from emscripten's port, calls two of emscripten's
// JavaScript helpers that the port would have pulled into the page: this entry pulls them in.
mergeInto(LibraryManager.library, {
  sprout_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  sprout_sdl_helpers: function () {},
});
