// Every scene opens in the page: each is loaded by its address (?scene=NAME), must show its
// first frame without a page error, and must not be blank.
//
//   node scenes.mjs URL BROWSER SCENE...
import { chromium } from 'playwright-core';
import { measure } from './picture.mjs';

const [url, browserPath, ...scenes] = process.argv.slice(2);
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, args });
const failures = [];
try {
  const page = await browser.newPage({ viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 });
  let errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  for (const scene of scenes) {
    errors = [];
    await page.goto('about:blank');
    await page.goto(`${url}?seed=1&scene=${encodeURIComponent(scene)}`);
    // The start-up scene hands over to the menu before anything is shown.
    const expected = scene === 'Start' ? 'IntroScene' : scene;
    const shown = await page
      .waitForFunction((name) => (window.sprout?.firstFrames ?? []).some((s) => s === name || s.startsWith(name + '_')),
                       expected, { timeout: 30000 })
      .then(() => true, () => false);
    if (!shown) {
      failures.push(`${scene}: no first frame (${errors.join('; ') || 'no page error'})`);
      continue;
    }
    const { spread } = await measure(page, await page.locator('#canvas').screenshot());
    if (spread < 5) failures.push(`${scene}: the canvas is blank`);
    if (errors.length) failures.push(`${scene}: ${errors.join('; ')}`);
  }
} finally {
  await browser.close();
}
for (const f of failures) console.error(`web test: ${f}`);
console.log(`web test: ${scenes.length - new Set(failures.map((f) => f.split(':')[0])).size} of ${scenes.length} scenes open in the page`);
process.exit(failures.length ? 1 : 0);
