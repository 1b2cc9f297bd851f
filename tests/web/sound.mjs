// Sound in the page: playing from the first touch on (a tablet's browser keeps it off until then;
// headless chromium lets it start at once, so that part is not asked here), silent while the
// page is hidden and playing again when it is shown.
//
//   node sound.mjs URL BROWSER
import { chromium } from 'playwright-core';

const [url, browserPath] = process.argv.slice(2);
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, args });
const failures = [];
try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, hasTouch: true });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => (window.sprout?.firstFrames ?? []).length > 0, null, { timeout: 60000 });
  const state = () => page.evaluate(() => window.Module.SDL2?.audioContext?.state ?? 'none');
  const settle = () => page.waitForTimeout(300);
  const first = await state();
  // A finger on the sky, away from every button.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 512, y: 20, id: 1 }] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await settle();
  const touched = await state();
  if (touched !== 'running') failures.push(`after the first touch the sound is ${touched}`);
  // The page hidden, then shown (as another tab or a sleeping tablet does).
  const visibility = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  await visibility(true);
  await settle();
  const hidden = await state();
  if (hidden !== 'suspended') failures.push(`while hidden the sound is ${hidden}`);
  await visibility(false);
  await settle();
  const shown = await state();
  if (shown !== 'running') failures.push(`shown again the sound is ${shown}`);
  console.log(`web test: sound ${first} before a touch, ${touched} after it, ${hidden} hidden, ${shown} shown again`);
  await context.close();
} finally {
  await browser.close();
}
for (const f of failures) console.error(`web test: ${f}`);
process.exit(failures.length ? 1 : 0);
