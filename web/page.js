// Starts the game in the page: its command line from the address (?scene=NAME, ?seed=N), its
// log to the browser's console, the loading seed gone once the first frame is drawn.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var args = [];
  if (query.get('scene')) args.push('--scene', query.get('scene'));
  if (query.get('seed')) args.push('--seed', query.get('seed'));
  var canvas = document.getElementById('canvas');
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
  window.Module = {
    canvas: canvas,
    arguments: args,
    print: line,
    printErr: line,
    onAbort: function (what) { status.failed = String(what); },
    preRun: [function () {
      if (query.get('renderer')) ENV.SDL_RENDER_DRIVER = query.get('renderer');
    }],
  };
})();
