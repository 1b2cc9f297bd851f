// From navigation to the menu's first frame in headless chromium with a warm browser cache, in
// rounds interleaved with starts of the native game to its first frame in a window.
//
//   node first_frame.mjs URL ROUNDS WxH NATIVE-COMMAND... 
//
// Both times come from the game's own log line, a wall-clock stamp of the first frame: the page's
// less the moment its navigation began (performance.timeOrigin), the native game's less the
// moment it was started.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [url, roundsText, size, ...native] = process.argv.slice(2);
const rounds = Number(roundsText);
const [width, height] = size.split('x').map(Number);
const line = /first frame of IntroScene_a shown at ([0-9.]+)/;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function nativeStart() {
  const dir = mkdtempSync(join(tmpdir(), 'sprout-first-'));
  const log = join(dir, 'log');
  const t0 = Date.now() / 1000;
  const child = spawn(native[0], [...native.slice(1), '--size', size, '--config-dir', join(dir, 'cfg'), '--log', log],
                      { stdio: 'ignore' });
  let shown = null;
  for (let i = 0; i < 600 && shown === null; ++i) {
    await sleep(10);
    const m = existsSync(log) && line.exec(readFileSync(log, 'utf8'));
    if (m) shown = Number(m[1]) - t0;
  }
  child.kill('SIGTERM');
  await new Promise((r) => child.once('exit', r));
  return shown;
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: 1 });
async function pageStart() {
  const shown = new Promise((resolve) => {
    const seen = (m) => {
      const found = line.exec(m.text());
      if (found) {
        page.off('console', seen);
        page.evaluate(() => performance.timeOrigin).then((origin) => resolve(Number(found[1]) - origin / 1000));
      }
    };
    page.on('console', seen);
  });
  await page.goto('about:blank');
  await page.goto(url);
  return Promise.race([shown, sleep(60000).then(() => null)]);
}

await pageStart();  // fills the browser's cache
await nativeStart();  // and the native game's art cache
const web = [], own = [];
for (let i = 0; i < rounds; ++i) {
  own.push(await nativeStart());
  web.push(await pageStart());
}
await browser.close();
const median = (a) => {
  const s = a.filter((v) => v !== null).sort((x, y) => x - y);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
};
const range = (a) => `${Math.min(...a).toFixed(3)}..${Math.max(...a).toFixed(3)}`;
const w = median(web), n = median(own);
console.log(`first frame at ${size}, median of ${rounds} interleaved rounds`);
console.log(`page, warm browser cache, navigation to the menu   ${w.toFixed(3)} s (${range(web)})`);
console.log(`native game in a window, start to the menu          ${n.toFixed(3)} s (${range(own)})`);
console.log(`the page takes ${(w / n).toFixed(2)}x the native game's time`);
