// Turning the tablet: a page resized mid-board re-fits the board to its new shape (the camera
// a fresh start at that shape has) and keeps the exercise as it was (the same slots, values and
// states, the same operands).
//
//   node resize.mjs URL NATIVE-GAME BROWSER
import { spawnSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const [url, nativeGame, browserPath] = process.argv.slice(2);
// The camera a fresh start at that shape has (the native console's).
function freshCamera(w, h) {
  const run = spawnSync(nativeGame, ['--headless', '--script', '-', '--size', `${w}x${h}`, '--seed', '1'], {
    input: 'scene Add_level3\nseconds 1\nget Camera.orthographicSize\nget MainCamera:Transform.position\n',
    encoding: 'utf8',
  });
  if (run.status !== 0) throw new Error(`the native game failed: ${run.error ?? run.stderr}`);
  return run.stdout.trim().split('\n').map((l) => JSON.parse(l));
}
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, args });
const failures = [];
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
  await page.goto(`${url}?seed=1&scene=Add_level3`);
  await page.waitForFunction(() => (window.sprout?.firstFrames ?? []).length > 0, null, { timeout: 60000 });
  const command = (line) => page.evaluate((l) => window.sprout.command(l), line);
  // What the child sees of the exercise: each slot's value and state, each operand's digits.
  const exercise = async () => {
    const out = [];
    for (const slot of JSON.parse(await command('find LetterSlot'))) {
      const fields = JSON.parse(await command(`dump ${slot}`)).components.find((c) => c.type === 'LetterSlot').fields;
      out.push(`${slot}=${fields.NumberValue}/${fields.status}`);
    }
    for (const number of JSON.parse(await command('find FixedNumber'))) {
      const fields = JSON.parse(await command(`dump ${number}`)).components.find((c) => c.type === 'FixedNumber').fields;
      out.push(`${number}=${fields.number}/${fields.realNumber}`);
    }
    return out.join(' ');
  };
  await command('seconds 1');
  const before = await exercise();
  for (const [w, h] of [[600, 900], [1400, 600]]) {
    await page.setViewportSize({ width: w, height: h });
    await page.waitForTimeout(1000);
    await command('frames 2');
    // The same camera as a fresh start at that shape.
    const [size, at] = freshCamera(w, h);
    const seen = JSON.parse(await command('get Camera.orthographicSize'));
    const seenAt = JSON.parse(await command('get MainCamera:Transform.position'));
    const pixel = (2 * size) / h;  // world units a screen pixel covers
    if (Math.abs(seen - size) > 1e-3 || Math.abs(seenAt[1] - at[1]) > pixel)
      failures.push(`at ${w}x${h} the camera is ${seen} at ${seenAt[1]}, a fresh start's ${size} at ${at[1]}`);
    const after = await exercise();
    if (after !== before) failures.push(`at ${w}x${h} the exercise changed: ${before} -> ${after}`);
  }
  if (!failures.length) console.log('web test: a resized page re-fitted the board and kept its exercise');
} finally {
  await browser.close();
}
for (const f of failures) console.error(`web test: ${f}`);
process.exit(failures.length ? 1 : 0);
