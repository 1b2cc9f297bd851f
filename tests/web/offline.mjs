// After the first visit the game starts with no network: the page's service worker keeps every
// file, and a reload with the browser offline (or another scene's address) still starts it.
//
//   node offline.mjs URL BROWSER
import { chromium } from 'playwright-core';

const [url, browserPath] = process.argv.slice(2);
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, args });
const failures = [];
const started = (page) =>
  page.waitForFunction(() => (window.sprout?.firstFrames ?? []).length > 0, null, { timeout: 60000 })
    .then(() => true, () => false);
try {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.goto(url);
  if (!(await started(page))) failures.push('the first visit did not start the game');
  // Every file is kept once the worker is active.
  const kept = await page.evaluate(() =>
    Promise.race([navigator.serviceWorker.ready.then(() => true),
                  new Promise((resolve) => setTimeout(() => resolve(false), 30000))]));
  if (!kept) failures.push('the page has no active service worker');
  await context.setOffline(true);
  await page.reload().catch((e) => failures.push(`an offline reload failed: ${e.message}`));
  if (!(await started(page))) failures.push('an offline reload did not start the game');
  await page.goto(`${url}?scene=Add_level1`).catch((e) => failures.push(`offline, a scene's address failed: ${e.message}`));
  const board = await page
    .waitForFunction(() => (window.sprout?.firstFrames ?? []).some((s) => s.startsWith('Add_level1')), null, { timeout: 60000 })
    .then(() => true, () => false);
  if (!board) failures.push("offline, a scene's address did not open the scene");
  await context.close();
} finally {
  await browser.close();
}
for (const f of failures) console.error(`web test: ${f}`);
if (!failures.length) console.log('web test: with the network off, the game starts from what the page kept');
process.exit(failures.length ? 1 : 0);
