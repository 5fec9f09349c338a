// The browser of the tests, headless, through puppeteer-core, a fresh profile each
// time, no network of its own: Debian's chromium (found on PATH or named by
// NUMEROLOGY_CHROMIUM) over the DevTools protocol, or with NUMEROLOGY_BROWSER=firefox
// Debian's firefox-esr (NUMEROLOGY_FIREFOX) over WebDriver BiDi, which has no
// DevTools protocol: its downloads go where its preferences say.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const engine = process.env.NUMEROLOGY_BROWSER || 'chromium';
if (!['chromium', 'firefox'].includes(engine)) throw new Error(`NUMEROLOGY_BROWSER=${engine}: chromium or firefox`);

function findOnPath(names, variable, pkg) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of [...(process.env.PATH || '').split(path.delimiter), '/usr/bin']) {
    for (const name of names) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch (e) { /* next */ }
    }
  }
  throw new Error(`${names[0]} not found: install Debian's ${pkg} or set ${variable}`);
}
const findChromium = () => findOnPath(['chromium', 'chromium-browser'], 'NUMEROLOGY_CHROMIUM', 'chromium');

async function launchFirefox() {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'numerology-firefox-downloads-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: findOnPath(['firefox-esr', 'firefox'], 'NUMEROLOGY_FIREFOX', 'firefox-esr'),
    headless: true,
    extraPrefsFirefox: {
      'browser.download.dir': downloads,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.start_downloads_in_tmp_dir': false,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.alwaysOpenPanel': false,
      'browser.helperApps.neverAsk.saveToDisk': 'application/octet-stream',
      'network.proxy.type': 0,
      // The page's print dialog, which would wait for a person: printed to a file instead.
      'print.always_print_silent': true,
      'print.show_print_progress': false,
      'print_printer': 'Mozilla Save to PDF',
      'print.printer_Mozilla_Save_to_PDF.print_to_file': true,
      'print.printer_Mozilla_Save_to_PDF.print_to_filename': path.join(downloads, 'printed.pdf'),
    },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(downloads, { recursive: true, force: true });
  };
  browser.downloads = downloads;
  return browser;
}

// The folder a page's downloads land in, whole once no partial file is left.
async function downloadsOf(browser, page) {
  if (browser.downloads) return browser.downloads;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'numerology-downloads-'));
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(dir, { recursive: true, force: true });
  };
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
  browser.downloads = dir;
  return dir;
}
const partial = (name) => name.endsWith('.crdownload') || name.endsWith('.part');

async function launch() {
  if (engine === 'firefox') return launchFirefox();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'numerology-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--autoplay-policy=user-gesture-required'];
  // The sandbox needs an ordinary user; as root chromium refuses to start with it.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

module.exports = { launch, findChromium, downloadsOf, partial, engine };
