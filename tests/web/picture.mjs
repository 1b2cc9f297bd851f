// Pictures compared in the browser itself (it decodes PNG): each is shrunk to a coarse grid, so
// that what moves a little (drifting clouds, a balloon's sway) counts for little and a missing or
// different picture counts a lot.

// The mean difference (0-255) between the two PNGs, and how much the first one varies at all
// (a blank canvas: 0). Without a second picture, only the spread.
export async function measure(page, pngA, pngB = pngA) {
  return page.evaluate(async ([a, b]) => {
    const load = (data) =>
      new Promise((resolve, reject) => {
        const img = new Image();
        img.onload = () => resolve(img);
        img.onerror = reject;
        img.src = 'data:image/png;base64,' + data;
      });
    const gw = 32, gh = 20;
    const grid = (img) => {
      const c = document.createElement('canvas');
      c.width = gw;
      c.height = gh;
      const g = c.getContext('2d');
      g.imageSmoothingEnabled = true;
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, gw, gh);
      return g.getImageData(0, 0, gw, gh).data;
    };
    const [ga, gb] = [grid(await load(a)), grid(await load(b))];
    let diff = 0, sum = 0, sq = 0, n = 0;
    for (let i = 0; i < ga.length; i += 4)
      for (let k = 0; k < 3; ++k) {
        diff += Math.abs(ga[i + k] - gb[i + k]);
        sum += ga[i + k];
        sq += ga[i + k] * ga[i + k];
        ++n;
      }
    const mean = sum / n;
    return { difference: diff / n, spread: Math.sqrt(sq / n - mean * mean) };
  }, [pngA.toString('base64'), pngB.toString('base64')]);
}
