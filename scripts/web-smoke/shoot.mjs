// Opens the smoke page in the system's chromium (never a downloaded browser), waits until the page
// reports through its title, and saves a screenshot. Usage: node shoot.mjs URL PNG
import { chromium } from 'playwright-core';

const [url, png] = process.argv.slice(2);
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
try {
  const page = await browser.newPage({ viewport: { width: 480, height: 320 } });
  page.on('console', (message) => console.log(`  page: ${message.text()}`));
  page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
  const opened = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => /^(done|failed)/.test(document.title), null, { timeout: 30000 });
  const title = await page.title();
  await page.screenshot({ path: png });
  console.log(`${title} (${Date.now() - opened} ms) -> ${png}`);
  if (!title.startsWith('done')) process.exitCode = 1;
} finally {
  await browser.close();
}
