// The automation console in the page (window.sprout.command): the autoplayer solves a board of
// every kind through touches alone, in the browser, as it does on the desktop; a field reads as
// JSON; a bad line is refused with the console's own error text.
//
//   node console.mjs URL BROWSER
import { chromium } from 'playwright-core';

const [url, browserPath] = process.argv.slice(2);
// A sum, written multiplication, long division in both layouts, tracing, spelling, guessing.
const boards = ['Add_level3', 'Mult_Level4', 'Div_Level6', 'Div_Level6_2', 'LetterTracing',
                'WordCompose', 'WordGuess'];
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, args });
const failures = [];
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(`${url}?seed=1`);
  await page.waitForFunction(() => (window.sprout?.firstFrames ?? []).length > 0, null, { timeout: 60000 });
  const command = (line) =>
    page.evaluate((l) => window.sprout.command(l).then((out) => ({ out }), (e) => ({ error: e.message })), line);

  for (const board of boards) {
    const opened = await command(`scene ${board}`);
    if (opened.error || opened.out !== '') {
      failures.push(`scene ${board}: ${opened.error ?? opened.out}`);
      continue;
    }
    const solved = await command('solve');
    const report = solved.out ? JSON.parse(solved.out) : null;
    if (!report || !report.success || report.exercises !== 1)
      failures.push(`solve on ${board}: ${solved.error ?? solved.out}`);
  }
  const size = await command('get Camera.orthographicSize');
  if (!(Number(JSON.parse(size.out ?? 'null')) > 0)) failures.push(`get: ${JSON.stringify(size)}`);
  const bad = await command('jump 3');
  if (!/^line \d+: unknown command/.test(bad.error ?? '')) failures.push(`a bad line: ${JSON.stringify(bad)}`);
} finally {
  await browser.close();
}
for (const f of failures) console.error(`web test: ${f}`);
if (!failures.length) console.log('web test: the console in the page solved a board of every kind');
process.exit(failures.length ? 1 : 0);
