// Real touches in the page (CDP Input.dispatchTouchEvent, as a tablet's finger sends them): three
// balloon presses open the first sums from the menu, a tile carried by one finger answers the
// open slot (and not when the browser cancels that touch), and two fingers at once leave nothing
// held.
//
//   node touch.mjs URL BROWSER
import { chromium } from 'playwright-core';

const [url, browserPath] = process.argv.slice(2);
const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: browserPath, args });
const failures = [];
const width = 1280, height = 800;
try {
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: true });
  const page = await context.newPage();
  await page.goto(`${url}?seed=1`);
  await page.waitForFunction(() => (window.sprout?.firstFrames ?? []).length > 0, null, { timeout: 60000 });
  const command = async (line) => JSON.parse((await page.evaluate((l) => window.sprout.command(l), line)) || 'null');
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const wait = (ms) => page.waitForTimeout(ms);
  // A world point on the screen, through the camera as the game maps a touch.
  const screen = async ([x, y]) => {
    const half = await command('get Camera.orthographicSize');
    const [cx, cy] = await command('get MainCamera:Transform.position');
    const scale = height / 2 / half;
    return { x: width / 2 + (x - cx) * scale, y: height / 2 - (y - cy) * scale };
  };
  const tapObject = async (path) => {
    const at = await screen(await command(`get ${path}:Transform.position`));
    await touch('touchStart', [{ ...at, id: 1 }]);
    await wait(100);
    await touch('touchEnd', []);
  };

  // Waits (in the page's own time, however slow the machine) until `path` comes to rest: no more
  // than a balloon's gentle sway between two looks a quarter of a second apart.
  const rest = async (path) => {
    let last = null;
    for (let i = 0; i < 60; ++i) {
      const at = await command(`get ${path}:Transform.position`);
      if (last && Math.hypot(at[0] - last[0], at[1] - last[1]) < 0.06) return;
      last = at;
      await wait(250);
    }
  };
  for (const balloon of ['PageMain/ToPageNumbers', 'PageNumbers/ToPageAddition', 'PageAddition/Add_level1']) {
    await wait(500);
    await rest(balloon);
    await tapObject(balloon);
  }
  const opened = await page
    .waitForFunction(() => (window.sprout?.firstFrames ?? []).some((s) => s.startsWith('Add_level1')), null, { timeout: 15000 })
    .then(() => true, () => false);
  if (!opened) failures.push('three balloon presses did not open the first sums');

  if (opened) {
    await wait(1500);
    // The open slot, and the tile that answers it.
    const slots = await command('find LetterSlot');
    let slot = null, answer = null;
    for (const s of slots) {
      const f = (await command(`dump ${s}`)).components.find((c) => c.type === 'LetterSlot').fields;
      if (f.status === 'Idle') [slot, answer] = [s, f.NumberValue];
    }
    let tile = null;
    for (const t of await command('find DraggableLetter')) {
      const f = (await command(`dump ${t}`)).components.find((c) => c.type === 'DraggableLetter').fields;
      if (f.NumberValue === answer) tile = t;
    }
    if (!slot || !tile) failures.push(`no open slot or no tile for it (${slot}, ${tile})`);
    else {
      // Two fingers at once on the rail, lifted together: nothing may stay held.
      const tiles = await command('find DraggableLetter');
      const a = await screen(await command(`get ${tiles[0]}:Transform.position`));
      const b = await screen(await command(`get ${tiles[1]}:Transform.position`));
      await touch('touchStart', [{ ...a, id: 1 }, { ...b, id: 2 }]);
      await touch('touchMove', [{ x: a.x, y: a.y - 40, id: 1 }, { x: b.x, y: b.y - 40, id: 2 }]);
      await wait(100);
      await touch('touchEnd', []);
      await wait(1500);
      const held = [];
      for (const t of await command('find DraggableLetter'))
        if ((await command(`dump ${t}`)).components.find((c) => c.type === 'DraggableLetter').fields.dragging) held.push(t);
      if (held.length) failures.push(`after two fingers lifted, tiles still held: ${held.join(', ')}`);

      // Beyond the screen's edge, the rail is first slid by a flat sideways drag on it.
      let from = await screen(await command(`get ${tile}:Transform.position`));
      for (let slide = 0; slide < 3 && (from.x < 300 || from.x > width - 300); ++slide) {
        const grip = await screen(await command(`get ${tiles[Math.floor(tiles.length / 2)]}:Transform.position`));
        const shift = Math.max(-500, Math.min(500, width / 2 - from.x));
        await touch('touchStart', [{ ...grip, id: 4 }]);
        for (let i = 1; i <= 20; ++i) {
          await touch('touchMove', [{ x: grip.x + (shift * i) / 20, y: grip.y, id: 4 }]);
          await wait(35);
        }
        await wait(200);  // held still: no fling
        await touch('touchEnd', []);
        await wait(300);
        await rest(tile);
        from = await screen(await command(`get ${tile}:Transform.position`));
      }
      // One finger carries the answer: up off the rail, over to the slot's box, and ends there:
      // cancelled by the browser first (the tile goes back, nothing is answered), then lifted.
      const carry = async (finger, ending) => {
        await touch('touchStart', [{ ...from, id: finger }]);
        for (let i = 1; i <= 8; ++i) {
          await touch('touchMove', [{ x: from.x, y: from.y - 26 * i, id: finger }]);
          await wait(35);
        }
        const start = { x: from.x, y: from.y - 208 };
        for (let i = 1; i <= 20; ++i) {
          await touch('touchMove', [{ x: start.x + ((to.x - start.x) * i) / 20, y: start.y + ((to.y - start.y) * i) / 20, id: finger }]);
          await wait(35);
        }
        await wait(150);
        await touch(ending, []);
        await wait(1500);
      };
      const to = await screen(await command(`get ${slot}:Transform.position`));
      await carry(3, 'touchCancel');
      const afterCancel = (await command(`dump ${slot}`)).components.find((c) => c.type === 'LetterSlot').fields.status;
      if (afterCancel !== 'Idle') failures.push(`a cancelled touch left ${slot} ${afterCancel}`);
      for (const t of await command('find DraggableLetter'))
        if ((await command(`dump ${t}`)).components.find((c) => c.type === 'DraggableLetter').fields.dragging)
          failures.push(`after a cancelled touch ${t} is still held`);
      await rest(tile);
      from = await screen(await command(`get ${tile}:Transform.position`));
      await carry(5, 'touchEnd');
      const status = (await command(`dump ${slot}`)).components.find((c) => c.type === 'LetterSlot').fields.status;
      if (status !== 'Correct') failures.push(`the carried tile left ${slot} ${status}`);
    }
  }
  await context.close();
} finally {
  await browser.close();
}
for (const f of failures) console.error(`web test: ${f}`);
if (!failures.length) console.log('web test: touches opened the sums from the menu and answered a slot; two fingers left nothing held');
process.exit(failures.length ? 1 : 0);
