// Progress kept in the browser: stars earned in the page are there after a reload and in a new
// tab of the same browser, and a fresh browser starts with none.
//
//   node stored.mjs URL BROWSER
import { chromium } from 'playwright-core';

const [url, browserPath] = process.argv.slice(2);
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, args });
const failures = [];

async function open(page) {
  await page.goto(`${url}?seed=1`);
  await page.waitForFunction(() => (window.sprout?.firstFrames ?? []).length > 0, null, { timeout: 60000 });
}
const command = (page, line) => page.evaluate((l) => window.sprout.command(l), line);
// The stars hung under the first sum's balloon on the menu.
async function stars(page) {
  await command(page, 'scene IntroScene');
  const balloon = JSON.parse(await command(page, 'dump PageAddition/Add_level1'));
  const find = (n) => (n.name === 'Stars' ? n.children.length : n.children.map(find).find((v) => v !== undefined));
  return find(balloon) ?? 0;
}

try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await open(page);
  const before = await stars(page);
  if (before !== 0) failures.push(`a fresh browser shows ${before} stars`);
  await command(page, 'scene Add_level1');
  const played = JSON.parse(await command(page, 'solve 3'));
  if (!played.success) failures.push('the sums were not solved');
  await command(page, 'seconds 1');
  await page.waitForTimeout(1500);  // the page stores the written file in the background
  await page.reload();
  await page.waitForFunction(() => (window.sprout?.firstFrames ?? []).length > 0, null, { timeout: 60000 });
  const reloaded = await stars(page);
  if (reloaded < 1) failures.push('after a reload the stars are gone');
  await page.close();
  const tab = await context.newPage();
  await open(tab);
  const again = await stars(tab);
  if (again !== reloaded) failures.push(`a new tab shows ${again} stars, the reload ${reloaded}`);
  console.log(`web test: stars before ${before}, after a reload ${reloaded}, in a new tab ${again}`);
  await context.close();
} finally {
  await browser.close();
}
for (const f of failures) console.error(`web test: ${f}`);
process.exit(failures.length ? 1 : 0);
