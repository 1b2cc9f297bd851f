// The game in a real browser: opens the page in the system's chromium (driven by playwright-core,
// never a downloaded browser), waits for the menu's first frame, compares it with the native
// game's picture of the same size, presses the "123" balloon and compares the numbers page.
//
//   node menu.mjs URL NATIVE-GAME BROWSER FOLDER
//
// The native game (its headless console) takes the reference pictures into FOLDER and tells where
// the balloon is.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { measure as compare } from './picture.mjs';

const [url, nativeGame, browserPath, folder] = process.argv.slice(2);
const width = 1280, height = 800;
const settleSeconds = 1.5, pressSeconds = 3;

// The native pictures, and the balloon's place in screen pixels from the top left (through the
// orthographic camera, as the game maps a touch).
function nativeReference() {
  const menu = `${folder}/native-menu.png`, numbers = `${folder}/native-numbers.png`;
  const ask = [
    'scene IntroScene',
    `seconds ${settleSeconds}`,
    `screenshot ${menu}`,
    'get PageMain/ToPageNumbers:Transform.position',
    'get MainCamera:Transform.position',
    'get MainCamera:Camera.orthographicSize',
  ];
  const first = spawnSync(nativeGame, ['--headless', '--script', '-', '--size', `${width}x${height}`, '--seed', '1'],
                          { input: ask.join('\n') + '\n', encoding: 'utf8' });
  if (first.status !== 0) fail(`the native game failed: ${first.error ?? first.stderr}`);
  const [balloon, camera, half] = first.stdout.trim().split('\n').map((l) => JSON.parse(l));
  const scale = height / 2 / half;
  const press = [width / 2 + (balloon[0] - camera[0]) * scale, height / 2 - (balloon[1] - camera[1]) * scale];
  const second = spawnSync(nativeGame, ['--headless', '--script', '-', '--size', `${width}x${height}`, '--seed', '1'],
                           { input: [...ask.slice(0, 2), `tap ${balloon[0]} ${balloon[1]}`, `seconds ${pressSeconds}`,
                                     `screenshot ${numbers}`].join('\n') + '\n', encoding: 'utf8' });
  if (second.status !== 0) fail(`the native game failed: ${second.error ?? second.stderr}`);
  return { menu, numbers, press };
}

function fail(message) {
  console.error(`web test: ${message}`);
  process.exit(1);
}

const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const reference = nativeReference();
const browser = await chromium.launch({ executablePath: browserPath, args });
let status = 0;
try {
  const page = await browser.newPage({ viewport: { width, height }, deviceScaleFactor: 1 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const opened = Date.now();
  await page.goto(`${url}?seed=1`);
  await page
    .waitForFunction(() => (window.sprout?.firstFrames ?? []).includes('IntroScene_a'), null, {
      timeout: 60000,
    })
    .catch(() => fail(`the menu's first frame never came (${errors.join('; ') || 'no page error'})`));
  console.log(`web test: the menu's first frame came ${Date.now() - opened} ms after navigation`);
  const canvas = page.locator('#canvas');
  const box = await canvas.boundingBox();
  if (Math.round(box.width) !== width || Math.round(box.height) !== height)
    fail(`the canvas is ${box.width}x${box.height}, not the page's ${width}x${height}`);

  const settle = (seconds) => page.waitForTimeout(seconds * 1000);
  const nativeMenu = readFileSync(reference.menu);
  const nativeNumbers = readFileSync(reference.numbers);
  const apart = await compare(page, nativeMenu, nativeNumbers);

  await settle(settleSeconds);
  const menu = await compare(page, await canvas.screenshot(), nativeMenu);
  console.log(`web test: menu against the native menu: ${menu.difference.toFixed(1)} apart ` +
              `(the native menu and numbers page: ${apart.difference.toFixed(1)})`);
  if (menu.spread < 10) fail('the canvas is blank');
  if (menu.difference > apart.difference / 3) fail('the page does not show the menu as the native game does');

  await page.mouse.click(reference.press[0], reference.press[1]);
  await settle(pressSeconds);
  const numbers = await compare(page, await canvas.screenshot(), nativeNumbers);
  console.log(`web test: after the "123" balloon, against the native numbers page: ` +
              `${numbers.difference.toFixed(1)} apart`);
  if (numbers.difference > apart.difference / 3) fail('the "123" balloon did not open the numbers page');
  if (errors.length) fail(`the page reported errors: ${errors.join('; ')}`);
  console.log('web test: passed');
} catch (e) {
  console.error(`web test: ${e.message}`);
  status = 1;
} finally {
  await browser.close();
}
process.exit(status);
