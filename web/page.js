// Starts the game in the page: its command line from the address (?scene=NAME, ?seed=N), its
// log to the browser's console, the loading seed gone once the first frame is drawn.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var args = [];
  if (query.get('scene')) args.push('--scene', query.get('scene'));
  if (query.get('seed')) args.push('--seed', query.get('seed'));
  var canvas = document.getElementById('canvas');
  // A touch the browser cancels ends as a cancel in the game, never as a drop (listened for
  // before SDL, which hears it as a lift).
  window.addEventListener('touchcancel', function (e) {
    if (!window.Module || !window.Module.calledRun) return;
    for (var i = 0; i < e.changedTouches.length; ++i)
      window.Module.ccall('sprout_cancel_touch', null, ['number'], [e.changedTouches[i].identifier]);
  }, { capture: true });
  // A long press or a right click never opens a menu over the game.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  var status = (window.sprout = window.sprout || {});
  status.firstFrames = [];
  function line(text) {
    var m = /^.*first frame of (\S+) shown/.exec(text);
    if (m) {
      status.firstFrames.push(m[1]);
      document.getElementById('loading').classList.add('gone');
    }
    console.log(text);
  }
  // The automation console: one line in, a promise of the one JSON line it prints (empty for a
  // command that prints nothing), rejected with the console's error text.
  status.command = function (line) {
    return new Promise(function (resolve, reject) {
      if (!window.Module.calledRun) {
        reject(new Error('the game is still starting'));
        return;
      }
      var reply = JSON.parse(window.Module.ccall('sprout_command', 'string', ['string'], [String(line)]));
      if (reply.ok) resolve(reply.output.trim());
      else reject(new Error(reply.error.trim()));
    });
  };
  // Called by the game after it wrote the settings file; one write to the browser's storage at a
  // time, and one more after it when the file changed meanwhile.
  var saving = false, again = false;
  status.saveSettings = function () {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('settings: the settings cannot be stored (' + error + ')');
      saving = false;
      if (again) {
        again = false;
        status.saveSettings();
      }
    });
  };
  // After the first visit the page starts without a network (service-worker.js).
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js').catch(function (e) {
      console.error('the page cannot be kept for offline starts: ' + e);
    });
  // A page that is hidden (another tab, the tablet asleep) is silent; its frames stop by
  // themselves (the browser calls none). Shown again, the music goes on where it was.
  document.addEventListener('visibilitychange', function () {
    var sound = window.Module && window.Module.SDL2 && window.Module.SDL2.audioContext;
    if (!sound) return;
    if (document.hidden) sound.suspend();
    else if (status.touched) sound.resume();
  });
  // Browsers keep sound off until the first touch (SDL's audio resumes it then).
  ['touchstart', 'mousedown', 'keydown'].forEach(function (kind) {
    window.addEventListener(kind, function () { status.touched = true; }, { capture: true, once: true });
  });
  window.Module = {
    canvas: canvas,
    arguments: args,
    print: line,
    printErr: line,
    onAbort: function (what) { status.failed = String(what); },
    preRun: [function () {
      if (query.get('renderer')) ENV.SDL_RENDER_DRIVER = query.get('renderer');
      // The settings and the stars live in the browser's storage: read back before the game
      // starts, written back after every whole write of the settings file.
      FS.mkdir('/settings');
      FS.mount(IDBFS, {}, '/settings');
      addRunDependency('settings');
      FS.syncfs(true, function (error) {
        if (error) console.error('settings: the stored settings cannot be read (' + error + ')');
        removeRunDependency('settings');
      });
    }],
  };
})();
