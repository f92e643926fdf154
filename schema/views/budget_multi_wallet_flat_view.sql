-- Budgets that cover several wallets: one row per budget, linked wallet and category,
-- in the columns of budget_category_links_flat_view so that both feed the same
-- computation; wallet_id, wallet_name and the currency are the linked wallet's. A
-- budget without wallet links shows through its own wallet.
CREATE VIEW budget_multi_wallet_flat_view AS
SELECT
  f.budget_id, f.budget_title, f.budget_amount, f.budget_recurrence, f.budget_start_date, f.created_at,
  f.user_id, f.category_id, f.category_title, f.category_type, f.category_icon_url,
  bw.wallet_id, w.name AS wallet_name, w.currency_code, w.currency_symbol
FROM budget_category_links_flat_view f
JOIN (SELECT budget_id, wallet_id FROM budget_wallet_links
      UNION ALL
      SELECT x.id, x.wallet_id FROM budget x
      WHERE x.wallet_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM budget_wallet_links y WHERE y.budget_id = x.id)
     ) bw ON bw.budget_id = f.budget_id
LEFT JOIN wallet w ON w.id = bw.wallet_id;
