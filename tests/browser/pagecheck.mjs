// The HTML printout in a real browser, as a knitter would meet it:
//   node pagecheck.mjs CHROMIUM [--shots DIR] PAGE.html...
// For each page: at 390, 768 and 1280 px wide no element is wider than the
// window (inside a box of class "scrolls", which scrolls across on its own,
// only the box must fit) and every schematic scales down to its column in the proportions
// of its drawing; every schematic label's box, as the browser sets the text,
// crosses no outline and no other label; axe-core finds nothing serious
// or critical in the light or the dark colours; printed on A4 and on
// Letter, page 1 is not half empty and holds a schematic or the first
// instructions (or is full), no page but the last is more than half
// empty, no page holds only headings and no page but the last ends with
// one; a large-print page also has the enhanced contrast of axe's
// colour-contrast-enhanced rule. Prints one line per fault ("FAULT page:
// what") and exits 1 if there was any. With --shots, writes PAGE-phone.png
// (390 by 1700 px) and PAGE-desktop.png (1280 by 1500 px), the top of the
// page (of a large-print page, from its schematics on), into DIR for each
// PAGE.html.
import { readFileSync } from 'node:fs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const axesource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');

const args = process.argv.slice(2);
const browserpath = args.shift();
let shots = null;
if (args[0] === '--shots') {
  shots = args[1];
  args.splice(0, 2);
}

const faults = [];
const fault = (page, what) => faults.push(`FAULT ${page}: ${what}`);

// Chromium as this machine needs it: nothing fetched in the background, a
// profile of its own, and no sandbox only where it runs as root.
const profile = mkdtempSync(join(tmpdir(), 'tolvanik-chromium-'));
const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const browser = await puppeteer.launch({
  executablePath: browserpath, args: flags, ignoreDefaultArgs: ['--user-data-dir'],
  headless: true,
});

// Elements reaching outside the window, named by tag and class.
function overflow() {
  const width = document.documentElement.clientWidth;
  const out = [];
  if (document.documentElement.scrollWidth > width) out.push(`page ${document.documentElement.scrollWidth} px wide`);
  for (const e of document.body.querySelectorAll('*')) {
    if (e.closest('svg') && e.tagName !== 'svg') continue;
    // Inside a box that scrolls across on its own, only the box must fit.
    if (e.parentElement?.closest('.scrolls')) continue;
    const r = e.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) continue;
    if (r.right > width + 0.5 || r.left < -0.5)
      out.push(`${e.tagName.toLowerCase()}${e.className?.baseVal ?? e.className ? '.' + (e.className.baseVal ?? e.className) : ''} from ${r.left.toFixed(0)} to ${r.right.toFixed(0)}`);
  }
  return out.slice(0, 5);
}

// Schematics that do not scale down to their column: wider than the row
// of figures, or drawn out of the proportions of their viewBox.
function figurefaults() {
  const out = [];
  for (const svg of document.querySelectorAll('svg.piece')) {
    const name = svg.querySelector('title')?.textContent;
    const box = svg.viewBox.baseVal;
    const r = svg.getBoundingClientRect();
    const row = svg.closest('.figures').getBoundingClientRect();
    if (r.right > row.right + 0.5 || r.left < row.left - 0.5)
      out.push(`${name}: ${r.width.toFixed(0)} px wide in a row of ${row.width.toFixed(0)} px`);
    const drawn = r.height / r.width, asked = box.height / box.width;
    if (!box.width || Math.abs(drawn - asked) > 0.01 * asked)
      out.push(`${name}: drawn ${r.width.toFixed(0)} by ${r.height.toFixed(0)} px, its viewBox ${box.width.toFixed(1)} by ${box.height.toFixed(1)}`);
  }
  return out;
}

// Schematic labels whose box, as laid out, crosses the outline of their
// piece or another label's box.
function labelclashes() {
  const out = [];
  const crosses = (a, b, c, d) => {
    const side = (p, q, r) => (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
    const d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
  };
  for (const svg of document.querySelectorAll('svg.piece')) {
    const name = svg.querySelector('title')?.textContent;
    const nums = svg.querySelector('path.outline').getAttribute('d').match(/-?[\d.]+/g).map(Number);
    const pts = [];
    for (let i = 0; i + 1 < nums.length; i += 2) pts.push([nums[i], nums[i + 1]]);
    const boxes = [...svg.querySelectorAll('text')].map(t => {
      const b = t.getBBox();
      return { text: t.textContent, x0: b.x + 0.5, y0: b.y + 0.5, x1: b.x + b.width - 0.5, y1: b.y + b.height - 0.5 };
    });
    for (const [i, b] of boxes.entries()) {
      const corners = [[b.x0, b.y0], [b.x1, b.y0], [b.x1, b.y1], [b.x0, b.y1]];
      const inside = p => p[0] > b.x0 && p[0] < b.x1 && p[1] > b.y0 && p[1] < b.y1;
      for (let s = 0; s < pts.length; ++s) {
        const a = pts[s], z = pts[(s + 1) % pts.length];
        if (inside(a) || inside(z) || corners.some((c, k) => crosses(a, z, c, corners[(k + 1) % 4]))) {
          out.push(`${name}: "${b.text}" crosses the outline`);
          break;
        }
      }
      for (const o of boxes.slice(i + 1))
        if (b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1)
          out.push(`${name}: "${b.text}" overlaps "${o.text}"`);
    }
  }
  return out;
}

// The text of each printed page, read back from the PDF.
async function printedpages(pdf) {
  const doc = await pdfjs.getDocument({ data: new Uint8Array(pdf), verbosity: 0 }).promise;
  const pages = [];
  for (let i = 1; i <= doc.numPages; ++i) {
    const page = await doc.getPage(i);
    const { height } = page.getViewport({ scale: 1 });
    const items = (await page.getTextContent()).items.filter(t => t.str.trim());
    const lowest = Math.max(0, ...items.map(t => height - t.transform[5]));
    pages.push({ text: items.map(t => t.str).join(''), lowest, height });
  }
  return pages;
}

const squeeze = s => s.replace(/\s+/g, '');

for (const file of args) {
  const page = await browser.newPage();
  const label = file.split('/').pop();
  const name = label.replace(/\.html$/, '');
  page.on('pageerror', e => fault(label, `script error ${e.message}`));
  page.on('requestfailed', r => fault(label, `failed to load ${r.url()}`));
  for (const width of [390, 768, 1280]) {
    await page.setViewport({ width, height: 900 });
    await page.goto('file://' + file, { waitUntil: 'load' });
    for (const o of await page.evaluate(overflow)) fault(label, `at ${width} px: ${o}`);
    for (const f of await page.evaluate(figurefaults)) fault(label, `at ${width} px: ${f}`);
    if (width === 1280)
      for (const c of await page.evaluate(labelclashes)) fault(label, c);
    if (shots) {
      // The top of the page, as tall as it takes to show the lists on a
      // phone and the first schematics on a desktop.
      await page.setViewport({ width, height: width === 390 ? 1700 : 1500 });
      if (width === 390) await page.screenshot({ path: join(shots, `${name}-phone.png`) });
      // Large print from its schematics on: the lists above them are long.
      const top = await page.evaluate(() => document.body.classList.contains('large-print')
        ? document.querySelector('.schematics').getBoundingClientRect().top + scrollY : 0);
      if (width === 1280)
        await page.screenshot({
          path: join(shots, `${name}-desktop.png`),
          clip: { x: 0, y: top, width, height: 1500 }, captureBeyondViewport: true,
        });
    }
  }

  for (const scheme of ['light', 'dark']) {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.addScriptTag({ content: axesource });
    const found = await page.evaluate(async () => {
      const large = document.body.classList.contains('large-print');
      const r = await window.axe.run(document, {
        resultTypes: ['violations'],
        rules: { 'color-contrast-enhanced': { enabled: large } },
      });
      return r.violations.filter(v => v.impact === 'serious' || v.impact === 'critical')
        .map(v => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map(n => n.target.join(' ')).join(', ')}`);
    });
    for (const f of found) fault(label, `accessibility, ${scheme} colours: ${f}`);
  }
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);

  const headings = await page.evaluate(() =>
    [...document.querySelectorAll('h1, h2, figcaption')].map(h => h.textContent));
  const first = await page.evaluate(() => [
    document.querySelector('figcaption')?.textContent,
    document.querySelector('.schematics ~ section h2')?.textContent].filter(Boolean));
  for (const format of ['A4', 'Letter']) {
    const pages = await printedpages(await page.pdf({ format }));
    if (pages.length < 2) fault(label, `${format}: ${pages.length} page`);
    const one = pages[0];
    const full = p => p.lowest / p.height;
    if (one && full(one) < 0.6)
      fault(label, `${format}: page 1 ends at ${(100 * full(one)).toFixed(0)}% of its height`);
    // Unless the heading matter fills page 1 (as in large print).
    if (one && full(one) < 0.85 && !first.some(t => squeeze(one.text).includes(squeeze(t))))
      fault(label, `${format}: page 1 holds no schematic and no instructions`);
    pages.forEach((p, i) => {
      if (i > 0 && i + 1 < pages.length && full(p) < 0.5)
        fault(label, `${format}: page ${i + 1} ends at ${(100 * full(p)).toFixed(0)}% of its height`);
      let rest = squeeze(p.text);
      for (const h of headings) rest = rest.split(squeeze(h)).join('');
      if (!rest.replace(/\*/g, '')) fault(label, `${format}: page ${i + 1} holds only headings`);
      if (i + 1 < pages.length && headings.some(h => squeeze(h) && squeeze(p.text).endsWith(squeeze(h))))
        fault(label, `${format}: page ${i + 1} ends with a heading`);
    });
  }
  await page.close();
}

await browser.close();
rmSync(profile, { recursive: true, force: true });
for (const f of faults) console.log(f);
process.exit(faults.length ? 1 : 0);
